#pragma once
// The shell's chief header: the global game state (game_globals.h) and the
// display, settings, asset, log and world-scenery globals, which every
// subsystem reads and writes. They live for the whole run; resetShellState()
// puts them back to their start values, which is what tests start from.
#include "shell/assets.h"
#include "shell/display_setup.h"
#include "shell/game_config.h"
#include "shell/game_globals.h"
#include "shell/game_log.h"
#include "shell/player_start.h"
#include "shell/rule_table.h"
#include "shell/world_scenery.h"

// Seeds the game's random stream from the clock. A run started with --seed
// seeds from that number instead, so that it stays reproducible.
void seedRandomFromClock();

// Puts every global of the shell back to its start value. This is the one
// place those values are written: the game runs it at start-up, through
// resetGameState, before anything reads them.
void resetShellState();
