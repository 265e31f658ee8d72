#pragma once
// The level being edited: the level file's own record (level_record.h), so a
// level read and written again comes out byte for byte the same, with what
// the editor asks of it. The editor's tools, its undo history and its checks
// work on this; nothing here draws or touches a file.
#include "level/level_record.h"

struct EditLevel : LevelFile {
    // The last entity standing on the cell (the one drawn on top), or -1.
    // The level's settings record is no object and stands nowhere.
    int entityAt(int x, int y) const;
};

// The floor and upper layers every new level has.
constexpr int editLayers = 2;
constexpr int floorLayer = 0;
constexpr int upperLayer = 1;
// A new level: one screen of plain grass-less holes, ready to be painted.
constexpr int newLevelWidth = 10;
constexpr int newLevelHeight = 6;
EditLevel blankLevel(int width, int height);

// A new size keeps what stood inside both sizes; entities outside are dropped
// (the hint's hand is moved inside instead).
EditLevel resizedLevel(const EditLevel& level, int width, int height);
