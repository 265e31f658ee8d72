/*
 * Holds the high-score globals, which static storage starts at zero, empty and false.
 */
#include "screens/score_report.h"

std::array<int, highScoreCount> hiscoreScore;
std::array<int, highScoreCount> hiscoreLevel;
std::array<std::string, highScoreCount> hiscoreName;
std::array<int, highScoreCount> hiscoreCompleted;
std::array<int, highScoreCount> hiscoreLevelTime;
bool highScoreFileKept;
