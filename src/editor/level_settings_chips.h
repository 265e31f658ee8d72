#pragma once
// The level's settings on the editor's settings row, a few to a page, each
// page with a "More" chip to the next: the size and tiles first, then the
// rules and world, the start hand, and the hint with its hand.
#include <vector>

#include "editor/chip.h"

// The chips of the level page the session shows, labelled in the player's
// language; the row lays them out.
std::vector<Chip> levelSettingChips();
// A click on one (delta 1 with the left button, -1 with the right).
void actOnLevelChip(const Chip& chip, int delta);
// One frame of typing the hint: Enter keeps it, Escape drops what was typed.
void typeHint();
// The hint's hand goes to the picked cell.
void pickHand(int cellX, int cellY);
