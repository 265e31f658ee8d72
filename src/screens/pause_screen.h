#pragma once
// The pause screen over the frozen play field.

#include "screens/menu.h"

// With the offer, a "Show me" row stands above the exit row.
void buildPauseMenu(bool offerShowMe = false);
// The pause menu and its exit confirmation, made by buildPauseMenu.
extern MenuPtr pauseMenu;
extern MenuPtr pauseExitMenu;
// Leaves gameState 1 (continue) or 3 (back to the title) and sets pauseEndTime.
void runPauseScreen();
// True once after a pause that ended with "Show me" (gameState is then 1).
bool takeShowMeChoice();
