#pragma once
// The title menu and its sub-menus (options, advanced, quit question), and
// the state the title keeps between its visits.
#include "screens/menu.h"

// A new set of title menus (labels in the current language), titleMenu current.
void buildTitleMenus();

extern MenuPtr titleMenu;
extern MenuPtr optionsMenu;
extern MenuPtr quitMenu;

// Which "FPS" label is chosen: 0 for 30, 1 for 60, 2 for 100.
extern int fpsIndex;
// True while the title shows the high scores instead of its menu.
extern bool titleShowsHighScores;
