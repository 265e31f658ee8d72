#pragma once
// What the title screen does with each key its menus report.
#include <string>

// profileResult is the answer of the last profile screen opened with "LOAD"
// during this visit of the title screen (0 until then).
void actOnTitleChoice(const std::string& key, int& profileResult);

// "START": starts or resumes the player's game; without a playable level the
// game-complete screen is shown and the title stays.
void startFromTitle(int& profileResult);
// "LOAD": the profile screen, then back to the title with that player ready.
void changePlayerFromTitle(int& profileResult);
// Loads currentLevel for play with its minimap, scenery and targets; past
// the last level, shows the game-complete screen, and for a level that
// cannot be loaded says so; either way gameState is left at the title.
void loadLevelForPlay();

// Alt+Enter and F11: the other display mode, kept in the profile like the
// options row's choice, from whatever screen is showing.
void toggleFullScreenFromKeys();
