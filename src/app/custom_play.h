#pragma once
// Playing a level from outside the numbered ones (a player's own level, or
// the editor's test run) exactly as a level of the game, but outside the
// player's progress: its own lives, and no level, score or high score of
// the profile changes. Escape, a win or the last life lost ends the run and
// goes back to the screen it came from.
#include <string>
#include <vector>

#include "app/run_outcome.h"
#include "editor/solution_script.h"

struct CustomRun {
    std::string shownPath;   // for messages and the log
    std::string name;        // the level's own name, shown in play; "" if none yet
    std::string mapText;     // the level file's text
    std::string scriptPath;  // its solution for "Show me", "" if none
    int returnState = 0;     // gameState afterwards
};

// Starts the run; a level that cannot be loaded is refused with the message
// box of a broken level and the run ends at once.
void startCustomPlay(const CustomRun& run);
bool customPlayRunning();
// Won, Lost, Left, or Broken when it could not start; the player's game
// comes back.
void endCustomPlay(RunOutcome outcome);
// How the last run ended (None before any) and the commands placed in its
// last attempt (a lost life starts the level, and the record, again).
RunOutcome lastCustomOutcome();
const std::vector<RecordedPlacement>& lastCustomPlacements();

void resetCustomPlay();
