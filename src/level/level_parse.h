#pragma once
// Reads the text of a level file into plain data, without touching the game:
// the header, the map cells and the entity records with their actions. The
// loader then applies it. Keeping the two apart lets a damaged file be
// refused before anything of the current game was changed.
#include <string>
#include <string_view>
#include <vector>

#include "level/level_model.h"
#include "level/level_settings.h"

struct ParsedLevel {
    std::string tileset;  // name of the tile picture, "gfx/" + name + ".png"
    int layers = 0;       // as the file gives them
    int width = 0;
    int height = 0;
    MapGrid grid;
    // The farthest column and row with a floor tile on any layer, and the
    // floor tiles of layer 0.
    int farthestX = 0;
    int farthestY = 0;
    int floorCells = 0;
    // In file order; only switches keep their actions.
    std::vector<tentity> records;
    // A player's level's own settings, when it carries them (the last
    // settings record counts).
    LevelSettings settings;
};

// Empty when the text was read; otherwise why it was refused ("bad size",
// "too many entities", "too many actions"). Values missing at the end of the
// text read as 0; records wholly past the end would all be of kind 0, which
// is skipped, so reading stops there.
std::string parseLevel(std::string_view text, ParsedLevel& level);
