#pragma once
// The world file and the level files.
#include <functional>
#include <string>

#include "level/level_records.h"

// From "maps/world.wld": the level range in which a profile that finished the
// game stays marked as such, and a value no rule uses.
extern int completedRangeHigh;
extern int completedRangeLow;
extern int worldFileSpare;
// Name of the tile picture in imgTiles; the asset catalogue loads "back_1" at start.
extern std::string currentTileset;

// Reads "maps/world.wld".
void loadWorldFile();
// Loads "maps/" + n + ".map": 0 when loaded, -1 when the file cannot be opened.
// A file that can be opened but must be refused (see level_limits.h) leaves an
// empty level and also gives 0: the level has no goals, so the game moves on.
int loadLevel(int n);

// Tests watch each record as it is handed to its creator (after the loader's
// own changes: a spawner's direction 0 made 5, a bonus's valore made par1).
using LevelRecordWatcher = std::function<void(const tentity& record)>;
void watchLevelRecords(LevelRecordWatcher watcher);

// The loader reads and checks the records; what they become is the play
// code's business, so play hands the loader its creator (installLevelCreators).
// The loader keeps it through resetLevelFiles.
using LevelEntityCreator = std::function<void(tentity& record)>;
void setLevelEntityCreator(LevelEntityCreator creator);

void resetLevelFiles();
