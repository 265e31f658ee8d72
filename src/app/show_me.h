#pragma once
// When a stuck player is offered "Show me", the demonstration of the level's
// own solution: never before a first failure, so nothing is spoiled for a
// player who has not tried.
#include <string>

enum class ShowMePlace { FailedLevelReport, PauseMenu };

// The failures in a row that open each place's offer.
constexpr int failuresForPauseOffer = 1;
constexpr int failuresForReportOffer = 2;

// The rule alone: failuresInRow counts the failures of the level being
// played, the one just failed included.
bool showMeOffered(int failuresInRow, ShowMePlace place);

// Counts a failure of the level for the player.
void noteLevelFailed(int level, const std::string& player);
// How often the player has failed this level in a row; 0 for any other
// level or player.
int failuresInRow(int level, const std::string& player);
// A won level ends the run of failures.
void noteLevelWon();

// Offered here and now: the rule for the current level and player, a
// demonstration to show, and for the report, a life left to play on with.
bool showMeOfferedNow(ShowMePlace place);

void resetShowMe();
