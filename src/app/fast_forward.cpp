/*
 * Decides whether play runs fast from a toggled button and a held key, with a running
 * demonstration overriding both. A press flips the light and stamps it with levelStarts; the light
 * counts only while that stamp still matches, so a change of the counter puts it out with no call
 * here. Drawing asks the same question, so holding the key shows the button lit too.
 */
#include "app/fast_forward.h"

#include "app/demonstration.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/play_state.h"
#include "shell/display_setup.h"
#include "shell/game_state.h"
#include "shell/screen_layout.h"

namespace {

constexpr float litHeight = 28.0f;

bool buttonLit = false;
int litForLevelStart = 0;

bool onButton(int x, int y) {
    return x > pauseButtonLeft && y >= screenHeight - fastForwardButtonHeight && y < screenHeight;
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
    // A light from an earlier start counts as unlit: with buttonLit true, stamp 4 and levelStarts
    // 5, this press lights the button.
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

void resetFastForward() {
    buttonLit = false;
    litForLevelStart = 0;
}
