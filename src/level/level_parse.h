#pragma once
// Reads the text of a level file (level_text.h) into what the game plays,
// without touching the game: the map grid and its extents, the entities
// (only switches keep their actions) and the level's own settings. The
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

// Empty when the text was read; otherwise why it was refused, as
// readLevelText words it.
std::string parseLevel(std::string_view text, ParsedLevel& level);
