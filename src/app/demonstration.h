#pragma once
// "Show me": the level starts again and plays its own solution for the
// player to watch, at the seed the build proves it wins at, with the game
// clock stepped as in the proof runs. A hand glides to each cell before the
// command goes there; a click or Escape leaves at once. Nothing of the
// player's game changes: afterwards the level starts again with their lives,
// score, bonuses and random stream as before.
#include <cstdint>

#include "app/players_game.h"
#include "app/run_outcome.h"

constexpr std::uint32_t demonstrationSeed = 1;
// Game time per frame, as in the runs that prove the solutions.
constexpr int demonstrationStepMs = 16;

// The level's solution for the current game mode can be read; the answer
// is kept, so a missing solution is logged once.
bool levelHasDemonstration(int level);
// The rules a demonstration plays by: the hard mode has no solution of its
// own, so it shows the normal one.
int demonstrationGameMode(int mode);

// Asks for the current level's demonstration; without a solution nothing
// happens. It begins at the top of the next play frame, with the level
// started afresh, whatever screen asked for it.
void startDemonstration();
bool demonstrationRunning();
// The first thing of a play frame.
void beginRequestedDemonstration();
// The demonstration's part of a play frame, in place of the player's input
// and the level's outcome.
void runDemonstrationFrame();
// Ends it at once and gives the player their game back (also when the
// window asks for the pause).
void leaveDemonstration();

// The player's own game while a demonstration has it set aside (from its
// start until it is given back, the result screen of a won one included);
// null otherwise.
const PlayersGame* playersGameAside();

struct DemoProgress {
    int done = 0;   // the solution's moves made so far
    int total = 0;  // all its moves
};
DemoProgress demonstrationProgress();
// How the last demonstration ended: Won, Failed or Left; None before any.
RunOutcome lastDemonstrationOutcome();

void resetDemonstration();
