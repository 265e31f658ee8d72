#pragma once
// The level report and the high-score table.
#include <array>
#include <string>

#include "shell/game_state.h"

// Scores the level just played and shows the report, with the lives the
// player has once this level's outcome is counted.
void showLevelReport(int livesLeft);
// The same after a failed level; with the offer, the report has a "Show me"
// button beside OK. True when the player chose it.
bool showFailedLevelReport(int livesLeft, bool offerShowMe);
// The points of a level, part by part: the Zorvinks' points, the time bonus,
// and the two together, which is what the score gains.
struct LevelPoints {
    int walkers = 0;
    int time = 0;
    int gain = 0;
};
LevelPoints levelPointsFor(int spawned, int lost, int mode, int levelTimeMs);
// The points of the level just played, added to score; may award a speed bonus.
int awardLevelPoints();
// 300 - whole seconds taken, or 1500 for a level that took longer than 300 s.
int timeBonusFor(int levelTimeMs);

inline constexpr const char* highScoreFilePath = "user/hiscore.dat";
// Fills the table from "user/hiscore.dat", or builds and writes the default one.
void loadHighScores();
// True while "user/hiscore.dat" could not be read: the table in memory is
// the default one, and it is never saved over the player's file.
extern bool highScoreFileKept;
// Writes the table to "user/hiscore.dat" in one piece.
void saveHighScores();
// Enters a finished game into the table.
void insertHighScore(int score, const std::string& name, int level);
// The table in the current colour and alpha.
void drawHighScoreTable();
// The table as at first start: 10000 down to 1000, level 1, "Zorvinks".
void fillDefaultHighScores();

// n right-aligned in a field of width characters; a longer number loses its
// leading digits.
std::string padNumber(int n, int width);

constexpr int highScoreCount = 10;
extern std::array<int, highScoreCount> hiscoreScore;
extern std::array<int, highScoreCount> hiscoreLevel;
extern std::array<std::string, highScoreCount> hiscoreName;
extern std::array<int, highScoreCount> hiscoreCompleted;
extern std::array<int, highScoreCount> hiscoreLevelTime;
