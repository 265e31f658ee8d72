#pragma once
// The player's own levels in the user folder: "user/levels/<name>.map" in
// the loader's format, with its solution, when it has one, beside it as
// "user/levels/<name>.script" in the format of the shipped solutions.
#include <string>
#include <vector>

#include "editor/level_save_plan.h"
#include "platform/file.h"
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
// sorted; only regular files (or links to them) whose names are safe.
std::vector<std::string> listCustomLevels();
// The names of level files dropped in under a name the game cannot use
// ("my level.map"), sorted: listed so the player learns why they do not
// open. Hidden files are none of the player's levels.
std::vector<std::string> listUnusableLevelNames();

// Empty when the file was read into text; otherwise why not (for the log).
std::string readCustomLevel(const std::string& name, std::string& text);
// The solution's text, or "" when the level has none.
std::string readCustomSolution(const std::string& name);
// A shipped level's file, "maps/" + n + ".map".
std::string readShippedLevel(int number, std::string& text);

// Whether the level's two files could be read now, within their sizes.
platform::ReadCheck checkLevelFile(const std::string& name);
platform::ReadCheck checkSolutionFile(const std::string& name);

// Both files written to temporary files first, and only then put in place,
// so a failure leaves the old pair. Empty when saved; otherwise the file
// that could not be saved, with `problem` saying why.
std::string writeLevelPair(const std::string& name, const std::string& mapText,
                           SolutionStep solution, const std::string& solutionText,
                           platform::WriteProblem& problem);
