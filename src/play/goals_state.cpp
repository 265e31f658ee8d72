/*
 * Defines the goal and objective globals, all zero until set.
 */
#include "play/goals.h"

int paintMode;
int sequenceDone;
int walkerTarget;
std::array<int, 5> alarmPlayed;
