#pragma once
// The title screen and its option menus.

// A new set of title menus (labels in the current language).
void buildTitleMenus();
// The title loop; returns once a game was started or loaded (gameState 1).
void runTitleScreen();

// Rules variant: 0 gentle (slower spawners, spawners stop once their goal is
// met), 1 normal, 2 hard (fast walkers, hidden teleporter exits). The options
// menu only shows it; it keeps its start value 1.
extern int gameMode;
