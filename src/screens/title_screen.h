#pragma once
// The title screen and its option menus.
#include "screens/menu.h"
#include "screens/title_header.h"
#include "screens/title_menus.h"

// The title loop; returns once a game was started (gameState 1).
void runTitleScreen();
