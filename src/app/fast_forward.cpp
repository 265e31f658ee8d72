#include "app/fast_forward.h"

#include <algorithm>
#include <cstdint>

#include "app/demonstration.h"
#include "app/play_frame.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/play_state.h"
#include "shell/display_setup.h"
#include "shell/game_state.h"
#include "shell/screen_layout.h"

namespace {

// With the real clock, an extra frame lasts as long as the last frame shown
// took, within the bounds of a sensible frame.
constexpr int shortestFrameMs = 1;
constexpr int longestFrameMs = 50;
constexpr int usualFrameMs = 16;
constexpr float litHeight = 28.0f;

bool buttonLit = false;
int litForLevelStart = 0;
std::int64_t lastShownWallMs = 0;
int lastShownFrameMs = usualFrameMs;

bool onButton(int x, int y) {
    return x > pauseButtonLeft && y >= screenHeight - fastForwardButtonHeight && y < screenHeight;
}

int extraFrameMs() {
    if (platform::clockIsStepped()) return platform::clockStepMs();
    return lastShownFrameMs;
}

void noteShownFrame() {
    const std::int64_t now = platform::wallMillisecs();
    if (lastShownWallMs != 0) {
        lastShownFrameMs = static_cast<int>(
            std::clamp<std::int64_t>(now - lastShownWallMs, shortestFrameMs, longestFrameMs));
    }
    lastShownWallMs = now;
}

}  // namespace

bool fastForwardOn() {
    if (demonstrationRunning()) return false;
    const bool lit = buttonLit && litForLevelStart == levelStarts;
    return lit || platform::keyDown(platform::Key::F);
}

void handleFastForwardButton() {
    if (!platform::mouseDown(platform::kMouseLeft)) return;
    if (!onButton(platform::pressPointerX(platform::kMouseLeft),
                  platform::pressPointerY(platform::kMouseLeft)))
        return;
    const bool litNow = buttonLit && litForLevelStart == levelStarts;
    buttonLit = !litNow;
    litForLevelStart = levelStarts;
    // Spent: the bar reads no press, and a held button toggles once.
    platform::flushInput();
}

void drawFastForwardButton() {
    if (!fastForwardOn()) return;
    platform::setColor(255, 255, 160);
    platform::setAlpha(0.45f);
    const int top = screenHeight - fastForwardButtonHeight + 1;
    platform::drawRect(static_cast<float>(pauseButtonLeft), static_cast<float>(top),
                       static_cast<float>(screenWidth - 5 - pauseButtonLeft), litHeight);
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
}

void runFastForwardFrames(int frameNumberBefore) {
    noteShownFrame();
    for (int extra = 1; extra < fastForwardFrames; ++extra) {
        if (platform::scriptFrameNumber() != frameNumberBefore) return;
        if (gameState != statePlay || !fastForwardOn()) return;
        platform::addGameTime(extraFrameMs());
        runPlayFrame();
    }
}

void resetFastForward() {
    buttonLit = false;
    litForLevelStart = 0;
    lastShownWallMs = 0;
    lastShownFrameMs = usualFrameMs;
}
