#pragma once
// The program's single entry into the game.
#include "app/launch.h"

// Starts the game and runs it until quitGame ends the program. The platform
// must have been started with the same options.
[[noreturn]] void runGame(const LaunchOptions& options);

// One startLog for every "DEBUG" argument, whatever its case.
void startLogFromCommandLine(const LaunchOptions& options);

// The start-up sequence, up to the main loop. With startLevel > 0 the game
// starts straight at that level: no profile, no language or profile screen.
void runStartUp(const LaunchOptions& options, int startLevel);

// A new game at the given level, as the title menu's "START" does; with no
// level file it shows the game-complete screen and goes to the title.
void startGameAtLevel(int level);
