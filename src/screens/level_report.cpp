// Scoring a finished (or failed) level and the five-line report.
#include "effects/sound_slots.h"
#include "play/play_state.h"
#include "screens/language.h"
#include "screens/message_box.h"
#include "screens/score_report.h"
#include "screens/show_me_texts.h"
#include "screens/title_screen.h"
#include "shell/game_state.h"
#include "shell/text_numbers.h"

namespace {

constexpr int speedBonusEvery = 5000;
constexpr int speedBonusMax = 3;

}  // namespace

// Past five minutes the bonus is a fixed large one, not zero: the levels that
// take that long are the big, hard ones.
int timeBonusFor(int levelTimeMs) {
    const int bonus = 300 - levelTimeMs / 1000;
    return bonus < 0 ? 1500 : bonus;
}

int awardLevelPoints() {
    const int gain =
        (walkersSpawned - walkersLost) * 5 * (gameMode + 1) + timeBonusFor(lastLevelTime);
    score += gain;
    speedBonusPoints += gain;
    if (speedBonusPoints >= speedBonusEvery && speedBonuses < speedBonusMax) {
        speedBonuses += 1;
        playSound(sndMagic41);
        speedBonusPoints = 0;
    }
    return gain;
}

namespace {

constexpr int reportTop = 120;

std::vector<std::string> levelReportLines(int livesLeft) {
    return {langText[textScoreWord] + " " + padNumber(score, 6),
            langText[textLivesWord] + " " + padNumber(livesLeft, 6),
            langText[textWalkersReleased] + " " + padNumber(walkersSpawned, 6),
            langText[textWalkersLost] + " " + padNumber(walkersLost, 6),
            langText[textLevelWord] + " " + padNumber(currentLevel, 6)};
}

}  // namespace

void showLevelReport(int livesLeft) {
    awardLevelPoints();
    showMessageBox(screenCenterX - 200, reportTop, levelReportLines(livesLeft));
}

bool showFailedLevelReport(int livesLeft, bool offerShowMe) {
    if (!offerShowMe) {
        showLevelReport(livesLeft);
        return false;
    }
    awardLevelPoints();
    return showMessageBoxWithChoice(screenCenterX - 200, reportTop, levelReportLines(livesLeft),
                                    langText[textShowMe]);
}
