#pragma once
// Which numbered levels lie in the level folders. The game ends where the
// levels end: past the highest "maps/" + n + ".map" there is nothing left to
// play, while a gap below it is a level that went missing.
#include <string>

// The number a level file's name gives ("12.map" -> 12), or -1 for any
// other name: level n is "maps/" + n + ".map", written without leading zeros.
int levelNumberOfFile(const std::string& fileName);
// The highest level number among the files in the level folders, 0 if none.
int highestLevelFileNumber();
