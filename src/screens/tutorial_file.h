#pragma once
// Reading "game/tutorial.<language>.txt": a file a player may have dropped
// in, so it is read bounded in lines, line length and bytes.
#include <optional>
#include <string>
#include <vector>

// A longer line keeps its start; no page line is that wide on screen.
constexpr int tutorialMaxLineBytes = 1024;
constexpr long long tutorialMaxBytes = 1 << 20;

// The first lines of the tutorial of `language`, or nothing when the name is
// not a plain file name or the file cannot be opened. Anything cut off is
// logged.
std::optional<std::vector<std::string>> readTutorialLines(const std::string& language);
