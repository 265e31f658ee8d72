#pragma once
// The file that keeps a level the player had not saved when the game was
// ended under the editor (a second close request, a stop signal): its name,
// its level file's text and its kept solution. Only encoded and decoded
// here, without touching a file, so both can be checked byte by byte.
//
//   "Zorvinks unsaved level 1" CR LF
//   name CR LF                    (an empty line for a level never saved)
//   byte count CR LF, then the level file's text, byte for byte
//   byte count CR LF, then the solution's script (0: none)
//
// Counts rather than a closing line: a level's text is many lines and may
// hold anything a hint was typed with.
#include <string>

#include "editor/level_store.h"
#include "level/level_limits.h"

struct RecoveredLevel {
    std::string name;      // "" for a level never saved
    std::string mapText;   // in the loader's format
    std::string solution;  // the kept solution's script, "" for none
    bool operator==(const RecoveredLevel&) const = default;
};

// The largest level and solution the game accepts, and room for the lines
// around them.
constexpr long long maxRecoveryFileBytes = maxLevelFileBytes + maxSolutionBytes + 1024;

std::string encodeRecoveredLevel(const RecoveredLevel& level);
// Empty when the bytes were a whole recovery file, read into `level`;
// otherwise why not (for the log). A name that is not a plain level name,
// a count beyond the game's limits, bytes missing or left over refuse it.
std::string decodeRecoveredLevel(const std::string& bytes, RecoveredLevel& level);
