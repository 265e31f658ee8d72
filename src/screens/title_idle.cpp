#include "screens/title_idle.h"

void restartTitleIdle(TitleIdle& idle, int nowMs, int pointerX, int pointerY, int presses) {
    idle = {nowMs, pointerX, pointerY, presses};
}

// Any movement, click or key since the last frame counts as activity, so the
// table never takes the menu away from a player who is using it.
bool titleIdleDue(TitleIdle& idle, int nowMs, int pointerX, int pointerY, int presses) {
    if (pointerX != idle.pointerX || pointerY != idle.pointerY || presses != idle.presses) {
        restartTitleIdle(idle, nowMs, pointerX, pointerY, presses);
        return false;
    }
    return nowMs - idle.lastActivityMs > titleIdleAfterMs;
}
