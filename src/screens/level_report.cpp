// Scoring a finished (or failed) level and its report, points part by part.
#include <string>
#include <vector>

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

LevelPoints levelPointsFor(int spawned, int lost, int mode, int levelTimeMs) {
    LevelPoints points;
    points.walkers = (spawned - lost) * 5 * (mode + 1);
    points.time = timeBonusFor(levelTimeMs);
    points.gain = points.walkers + points.time;
    return points;
}

namespace {

LevelPoints pointsOfThisLevel() {
    return levelPointsFor(walkersSpawned, walkersLost, gameMode, lastLevelTime);
}

}  // namespace

int awardLevelPoints() {
    const int gain = pointsOfThisLevel().gain;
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

// Eight lines: the box begins higher than a five-line one, so that its OK
// button stays where a player clicking through reports has always found it.
constexpr int reportTop = 45;

// A part of the level's points, signed so that it reads as added to the score.
std::string pointsLine(int line, int points) {
    const std::string sign = points < 0 ? "" : "+";
    return langText[line] + " " + sign + std::to_string(points);
}

// The points are shown part by part, so the player sees where the score's
// gain came from; the parts add up to it.
std::vector<std::string> levelReportLines(int livesLeft, const LevelPoints& points) {
    return {langText[textScoreWord] + " " + padNumber(score, 6),
            langText[textLivesWord] + " " + padNumber(livesLeft, 6),
            langText[textWalkersReleased] + " " + padNumber(walkersSpawned, 6),
            langText[textWalkersLost] + " " + padNumber(walkersLost, 6),
            pointsLine(textWalkersHomePoints, points.walkers),
            pointsLine(textTimeBonus, points.time),
            pointsLine(textLevelPoints, points.gain),
            langText[textLevelWord] + " " + padNumber(currentLevel, 6)};
}

}  // namespace

void showLevelReport(int livesLeft) {
    const LevelPoints points = pointsOfThisLevel();
    awardLevelPoints();
    showMessageBox(screenCenterX - 200, reportTop, levelReportLines(livesLeft, points));
}

bool showFailedLevelReport(int livesLeft, bool offerShowMe) {
    if (!offerShowMe) {
        showLevelReport(livesLeft);
        return false;
    }
    const LevelPoints points = pointsOfThisLevel();
    awardLevelPoints();
    return showMessageBoxWithChoice(screenCenterX - 200, reportTop,
                                    levelReportLines(livesLeft, points), langText[textShowMe]);
}
