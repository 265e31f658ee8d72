#pragma once
// The command queue and the command bar at the bottom of the play field.

// Deals one command of code 1..5 into the queue.
void addQueuedCommand(int code);
// Draws the pointer and the held command, handles picking and placing.
// Discards the mouse state whenever the left button is down.
void handleCommandBar();
// The bar, the queue, the level and score texts and the speed-bonus icons.
void drawHud();

// The queue's shift clock: the oldest command leaves the bar every
// queueShiftInterval ms.
extern int queueTimer;
extern int queueShiftInterval;
