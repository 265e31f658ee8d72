#pragma once
// A level file as the file has it: the header, the cells and the entity
// records with every value and action they carry. The game's loader turns it
// into a map and entities; the editor edits it and writes it back, so a level
// read and written again comes out byte for byte the same. Nothing here
// draws, plays or touches a file.
#include <string>
#include <vector>

#include "level/level_records.h"

// One entity record: its fifteen values in the order of their lines, and its
// scripted actions.
struct LevelRecord {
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
    // Any record may carry actions; only a switch acts on them, but a level
    // written again keeps what its file held.
    std::vector<tazione> azioni;
    // A settings record keeps its hint on the sixth line in place of icona.
    std::string text;

    bool operator==(const LevelRecord& other) const = default;
};

struct LevelFile {
    std::string tileset = "back_1";
    int spare = 0;  // the header's second line, which no rule reads
    int layers = 0;
    int width = 0;
    int height = 0;
    // Layer outermost, then x, then y, as the file stores them.
    std::vector<tmappa> cells;
    std::vector<LevelRecord> entities;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // A file may give no layers at all: then no cell has a floor.
    bool hasLayer(int layer) const { return layer >= 0 && layer < layers; }
    tmappa& cell(int x, int y, int layer);
    const tmappa& cell(int x, int y, int layer) const;
    bool operator==(const LevelFile& other) const = default;
};
