#pragma once
// How a run outside the player's own progress ended: a custom level's run
// (won, lost, left, or broken when it could not be loaded) or a
// demonstration (won, failed, left). None before any.
#include <string>

enum class RunOutcome { None, Won, Lost, Failed, Left, Broken };

// The word the log and the state dump write for it; "" for None.
std::string runOutcomeWord(RunOutcome outcome);
