/*
 * At the standard move duration, frameFactor becomes the milliseconds since lastFrameTime over
 * fpsSetting: 30 ms at 60 gives 0.5.
 */
#include "shell/frame_step.h"

#include "platform/clock.h"
#include "shell/game_state.h"

void stepFrameFactor() {
    int now = platform::millisecs();
    if (baseMoveDuration == standardMoveDuration) {
        frameFactor = static_cast<float>(now - lastFrameTime) / fpsSetting;
        lastFrameTime = now;
    } else {
        frameFactor = 1.0f;
    }
}
