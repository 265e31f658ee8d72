#pragma once
// The title screen and its option menus.

// A new set of title menus (labels in the current language).
void buildTitleMenus();
// The title loop; returns once a game was started or loaded (gameState 1).
void runTitleScreen();
