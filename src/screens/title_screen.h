#pragma once
// The title screen and its option menus.
#include "screens/menu.h"

// A new set of title menus (labels in the current language), titleMenu current.
void buildTitleMenus();
// The title loop; returns once a game was started (gameState 1).
void runTitleScreen();
// The title picture, the player lines and the version, shared by the title,
// profile and language screens.
void drawTitleHeader(int x, int y);

extern MenuPtr titleMenu;
extern MenuPtr optionsMenu;
extern MenuPtr quitMenu;

// Which "FPS" label is chosen: 0 for 30, 1 for 60, 2 for 100.
extern int fpsIndex;
// True while the title shows the high scores instead of its menu.
extern bool titleShowsHighScores;
