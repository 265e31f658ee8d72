#pragma once
// The world file and the level files.
#include <functional>
#include <string>

#include "level/level_records.h"

// From "maps/world.wld": the level range in which a profile that finished the
// game stays marked as such, and a value no rule uses. Where the game ends is
// the level files' business, not the world file's.
extern int completedRangeHigh;
extern int completedRangeLow;
extern int worldFileSpare;
// Name of the tile picture in imgTiles; the asset catalogue loads "back_1" at start.
extern std::string currentTileset;

// Puts the tile picture "gfx/" + name + ".png" in imgTiles unless it is
// there already (the editor shows a level's tiles before it is loaded).
void showTileset(const std::string& name);

// Reads "maps/world.wld".
void loadWorldFile();
// Whether the world file was read: only then is the last level known.
bool worldFileRead();

constexpr int levelLoaded = 0;
constexpr int levelMissing = -1;
// The file is there but cannot be read or is refused (see level_limits.h).
constexpr int levelBroken = -2;
// Loads "maps/" + n + ".map". A level that is not loaded leaves an empty
// level behind, which must never be played: it has no goals and would count
// as won at once.
int loadLevel(int n);
// loadLevel for play: a level loaded without a single goal is refused as
// well (levelBroken), for it would count as won at its first frame; what a
// damaged file leaves behind usually has no base. Goals open as the level's
// bases are created, so activeGoalCount must be 0 before (resetLevelState).
int loadPlayableLevel(int n);
// "maps/" + n + ".map", as the player is told when it cannot be loaded.
std::string levelPath(int n);
// Whether finishing level n - 1 finished the game: level n's file is missing
// and no level file numbered above n lies in the level folders. The world
// file has no say in it (its first number only bounds the completed mark).
bool levelEndsTheGame(int n, int loadResult);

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
