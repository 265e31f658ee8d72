/*
 * Runs the play frame again after a shown frame, moving game time on before each repeat, and
 * measures the wall time between its calls to decide how long a repeat lasts.
 */
#include "app/fast_forward_frames.h"

#include <algorithm>
#include <cstdint>

#include "app/fast_forward.h"
#include "app/play_frame.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "shell/game_state.h"

namespace {

// With the real clock, an extra frame lasts as long as the last frame shown
// took, within the bounds of a sensible frame.
constexpr int shortestFrameMs = 1;
constexpr int longestFrameMs = 50;
constexpr int usualFrameMs = 16;

std::int64_t lastShownWallMs = 0;
int lastShownFrameMs = usualFrameMs;

int extraFrameMs() {
    if (platform::clockIsStepped()) return platform::clockStepMs();
    return lastShownFrameMs;
}

void noteShownFrame() {
    const std::int64_t now = platform::wallMillisecs();
    if (lastShownWallMs != 0) {
        // A gap of 200 ms counts as 50, and two calls within the same millisecond count as 1, so
        // game time still advances.
        lastShownFrameMs = static_cast<int>(
            std::clamp<std::int64_t>(now - lastShownWallMs, shortestFrameMs, longestFrameMs));
    }
    lastShownWallMs = now;
}

}  // namespace

void runFastForwardFrames(int frameNumberBefore) {
    // Measured even with fast forward off, so a recent frame length is ready when it starts.
    noteShownFrame();
    for (int extra = 1; extra < fastForwardFrames; ++extra) {
        // Checked before each repeat, because the play frame just run may have changed any of
        // these.
        if (platform::scriptFrameNumber() != frameNumberBefore) return;
        if (gameState != statePlay || !fastForwardOn()) return;
        platform::addGameTime(extraFrameMs());
        runPlayFrame();
    }
}

void resetFastForwardFrames() {
    lastShownWallMs = 0;
    lastShownFrameMs = usualFrameMs;
}
