#pragma once
// A player's best on every level won, in "user/" + name + ".records": plain
// text a player can read, a first line that names the file and then one
// level per line, "level walkers time_ms commands points". Each number is
// the best of its own: most walkers home, fastest time, fewest commands
// placed, most points, so one run may better the time and another the
// points. Kept apart from the files so reading and writing can be checked
// byte by byte.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

// A real records file holds a line for each of the game's levels and a few
// of the player's own numbers; anything this large is not one.
constexpr std::int64_t recordsSizeLimit = 256 * 1024;
constexpr const char* recordsFirstLine =
    "# Zorvinks records: level walkers time_ms commands points";

struct LevelBest {
    int level = 0;
    int walkersHome = 0;
    int timeMs = 0;
    int commands = 0;
    int points = 0;
    bool operator==(const LevelBest&) const = default;
};
using LevelBests = std::map<int, LevelBest>;

std::string encodeRecords(const LevelBests& records);
// Nothing when the bytes are not a records file (another file, random
// bytes, a line that does not read as five numbers in range): such a file
// is the player's all the same, and is kept as it is.
std::optional<LevelBests> decodeRecords(const std::string& bytes);

// The kept record bettered, number by number, by a won run of the level;
// a kept record of level 0 is none yet.
LevelBest bestOf(const LevelBest& kept, const LevelBest& run);
