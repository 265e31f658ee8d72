#pragma once
// The player's own levels in the user folder: "user/levels/<name>.map" in
// the loader's format, with its solution, when it has one, beside it as
// "user/levels/<name>.script" in the format of the shipped solutions.
#include <string>
#include <vector>

// Where the player's levels are kept, in the user folder.
inline const std::string customLevelFolder = "user/levels";
// A solution is a few lines a command; far more than any level needs.
constexpr long long maxSolutionBytes = 1LL << 20;

// Names are file names the player types: letters, digits, '-' and '_', at
// most this long, so a name can never leave the folder or hide a file.
constexpr int maxLevelNameLength = 24;
bool isSafeLevelName(const std::string& name);

std::string levelFileOf(const std::string& name);
std::string solutionFileOf(const std::string& name);

// The names of the level files in the folder (dropped-in ones as well),
// sorted; files whose names are not safe are left out.
std::vector<std::string> listCustomLevels();

// Empty when the file was read into text; otherwise why not (for the log).
std::string readCustomLevel(const std::string& name, std::string& text);
// The solution's text, or "" when the level has none.
std::string readCustomSolution(const std::string& name);
// A shipped level's file, "maps/" + n + ".map".
std::string readShippedLevel(int number, std::string& text);

// Each file written safely (a temporary file renamed over the old one). An
// empty solution removes one kept before. False when a write failed.
bool saveCustomLevel(const std::string& name, const std::string& mapText,
                     const std::string& solutionText);
