/*
 * Defines the shift clock's two globals, both zero at program start.
 */
#include "play/command_bar.h"

int queueTimer;
int queueShiftInterval;
