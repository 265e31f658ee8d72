#pragma once
// What a level file may ask for before the loader refuses it. The level file
// comes from outside the program; these bounds keep a damaged or hostile one
// from exhausting memory or time, while staying far above anything a real
// level needs (real levels are a few dozen cells across and hold tens of
// entities).

// Cells along x and y: 1024 cells are 65536 pixels, a thousand screens.
constexpr int maxMapSide = 1024;
// The field draws layers 0 and 1; a few more are read and kept, never drawn.
constexpr int maxMapLayers = 8;
// 1 048 576 cells: 8 MB of map and some 2 million lines of file.
constexpr long long maxMapCells = 1LL << 20;
// Whether a map of this size is read: each count in its bounds, and all the
// cells of all the layers together within maxMapCells.
constexpr bool mapSizeAccepted(long long layers, long long width, long long height) {
    if (layers < 0 || width < 0 || height < 0) return false;
    if (layers > maxMapLayers || width > maxMapSide || height > maxMapSide) return false;
    return layers * width * height <= maxMapCells;
}
// Entity records, and scripted actions on one switch and on all switches.
constexpr int maxEntityRecords = 100000;
constexpr int maxActionsPerRecord = 10000;
constexpr int maxActionsPerLevel = 100000;
// A file holding the largest map and entity list allowed above stays well
// under this; a larger file is not read at all.
constexpr long long maxLevelFileBytes = 32LL << 20;

// A level's solution (shipped, in the user folder or beside a player's own
// level) is a line a command: a megabyte is tens of thousands of commands,
// far more than any level needs. A larger file is not read at all.
constexpr long long maxSolutionFileBytes = 1LL << 20;
