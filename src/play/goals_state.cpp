#include "play/goals.h"

int paintMode = 0;
int sequenceDone = 0;
int walkerTarget = 0;
std::array<int, 5> alarmPlayed{};
