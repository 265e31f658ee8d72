#pragma once
// The hint's pointing hand, left on its cell after the scroll closes. A
// player reads the hint first and looks for the cell after; with the hand
// gone by then, the cell has to be found again from the words. It stays
// until a command is put on that cell or ten seconds of play pass.
constexpr int hintHandStaysMs = 10000;

// Leaves the hand at this point of the level (world pixels: the cell's
// corner), from nowMs on.
void leaveHintHand(int worldX, int worldY, int nowMs);
// A command went on cell (x, y): the hand on that cell has done its job.
void noteHintHandCell(int cellX, int cellY);
// Drawn over the field each play frame while it stays.
void drawHintHand();
bool hintHandShowing();
void resetHintHand();
