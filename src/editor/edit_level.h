#pragma once
// The level being edited, as plain data that holds every value a level file
// carries, so a level read and written again comes out byte for byte the
// same. The editor's tools, its undo history and its checks work on this;
// nothing here draws or touches a file.
#include <string>
#include <vector>

#include "level/level_records.h"

// One entity record of a level file, all sixteen values and its actions.
struct EditEntity {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int tipo = 0;
    int icona = 0;
    int speed = 0;
    int valore = 0;
    int comando = 0;
    int par1 = 0;
    int par2 = 0;
    int par3 = 0;
    int timer = 0;
    int duration = 0;
    int maxDuration = 0;
    std::vector<tazione> azioni;
    // A settings record keeps its hint on the sixth line in place of icona.
    std::string text;

    bool operator==(const EditEntity& other) const;
};

struct EditLevel {
    std::string tileset = "back_1";
    int spare = 0;  // the header's second line, which no rule reads
    int layers = 0;
    int width = 0;
    int height = 0;
    // Layer outermost, then x, then y, as the file stores them.
    std::vector<tmappa> cells;
    std::vector<EditEntity> entities;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // A file may give no layers at all: then no cell has a floor.
    bool hasLayer(int layer) const { return layer >= 0 && layer < layers; }
    tmappa& cell(int x, int y, int layer);
    const tmappa& cell(int x, int y, int layer) const;
    // The last entity standing on the cell (the one drawn on top), or -1.
    // The level's settings record is no object and stands nowhere.
    int entityAt(int x, int y) const;
    bool operator==(const EditLevel& other) const;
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
