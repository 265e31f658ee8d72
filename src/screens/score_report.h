#pragma once
// The level report and the high-score table.
#include <string>

// Scores the level just played and shows the report.
void showLevelReport();
// Fills the table from "user/hiscore.dat", or builds and writes the default one.
void loadHighScores();
// Enters a finished game into the table.
void insertHighScore(int score, const std::string& name, int level);

// Points earned this game by finishing levels with the speed-up; cleared by startNewGame.
extern int speedBonusPoints;
