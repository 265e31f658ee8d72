#include "play/command_bar.h"

int queueTimer = 0;
int queueShiftInterval = queueShiftIntervalAtStart;
