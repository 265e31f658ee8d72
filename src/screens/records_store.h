#pragma once
// The player's records file, read and written under the profile's rules: a
// file that cannot be read, or does not read as records, is the player's and
// is left as it is, said once in words; a new file is written whole or not
// at all. A player without a records file simply has none yet.
#include <string>

#include "screens/records_file.h"

// "user/" + name + ".records".
std::string recordsPathOf(const std::string& name);

// The player's records; none when there is no file, or one that cannot be
// used (told once).
LevelBests readRecords(const std::string& name);

// A won run of a level, kept where it betters the player's record. Nothing is
// written when it betters nothing, or over a file that cannot be used.
void keepLevelRecord(const std::string& name, const LevelBest& run);

// The level just won, as the current player played it: kept as above.
void keepWonLevelRecord();

void resetRecordsStore();
