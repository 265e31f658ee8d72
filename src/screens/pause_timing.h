#pragma once
// Play time stands still during a modal interruption (the pause screen, a
// hint): afterwards every play timer is moved on by the time it lasted.
void compensatePause(int pausedMs);
