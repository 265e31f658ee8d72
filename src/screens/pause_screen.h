#pragma once
// The pause screen over the frozen play field.

#include "screens/menu.h"

void buildPauseMenu();
// The pause menu and its exit confirmation, made by buildPauseMenu.
extern MenuPtr pauseMenu;
extern MenuPtr pauseExitMenu;
// Leaves gameState 1 (continue) or 3 (back to the title) and sets pauseEndTime.
void runPauseScreen();
