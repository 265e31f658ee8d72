#include "app/show_me.h"

#include "app/demonstration.h"
#include "shell/game_state.h"

namespace {

// One run of failures at a time: a failure elsewhere starts a new one.
int streakLevel;
std::string streakPlayer;
int streakFailures;

}  // namespace

bool showMeOffered(int failures, ShowMePlace place) {
    const int needed =
        place == ShowMePlace::PauseMenu ? failuresForPauseOffer : failuresForReportOffer;
    return failures >= needed;
}

void noteLevelFailed(int level, const std::string& player) {
    if (level != streakLevel || player != streakPlayer) {
        streakLevel = level;
        streakPlayer = player;
        streakFailures = 0;
    }
    streakFailures += 1;
}

int failuresInRow(int level, const std::string& player) {
    return level == streakLevel && player == streakPlayer ? streakFailures : 0;
}

void noteLevelWon() { resetShowMe(); }

// Asked before the failed level costs its life: with the last life gone the
// game is over, and there is no level to go back to.
bool showMeOfferedNow(ShowMePlace place) {
    if (!showMeOffered(failuresInRow(currentLevel, userName), place)) return false;
    if (place == ShowMePlace::FailedLevelReport && lives <= 1) return false;
    return levelHasDemonstration(currentLevel);
}

void resetShowMe() {
    streakLevel = 0;
    streakPlayer.clear();
    streakFailures = 0;
}
