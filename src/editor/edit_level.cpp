/*
 * Finds the entity on a cell and builds the cell and entity lists for a new or resized level. Both
 * builders return a fresh level and leave their input alone, so the old and new levels can stand
 * side by side in one undo step.
 */
#include "editor/edit_level.h"

#include <algorithm>
#include <cstddef>

#include "level/level_settings.h"

int EditLevel::entityAt(int x, int y) const {
    for (int i = static_cast<int>(entities.size()) - 1; i >= 0; --i) {
        const LevelRecord& e = entities[static_cast<std::size_t>(i)];
        if (e.tipo != kindLevelSettings && e.x == x && e.y == y) return i;
    }
    return -1;
}

EditLevel blankLevel(int width, int height) {
    EditLevel level;
    level.layers = editLayers;
    level.width = width;
    level.height = height;
    // The cast comes first so the whole product is computed as size_t: 2 layers of 10 x 6 give 120
    // cells.
    level.cells.assign(static_cast<std::size_t>(editLayers) * width * height, tmappa{});
    return level;
}

EditLevel resizedLevel(const EditLevel& level, int width, int height) {
    EditLevel resized = level;
    resized.width = width;
    resized.height = height;
    resized.cells.assign(static_cast<std::size_t>(level.layers) * width * height, tmappa{});
    for (int l = 0; l < level.layers; ++l) {
        for (int x = 0; x < width && x < level.width; ++x) {
            for (int y = 0; y < height && y < level.height; ++y) {
                // Copied cell by cell, as a cell's place in the array may shift with the size.
                resized.cell(x, y, l) = level.cell(x, y, l);
            }
        }
    }
    resized.entities.clear();
    for (LevelRecord entity : level.entities) {
        if (entity.tipo == kindLevelSettings) {
            // The inner max keeps the upper bound from falling below 0, which std::clamp does not
            // allow.
            entity.x = std::clamp(entity.x, 0, std::max(width - 1, 0));
            entity.y = std::clamp(entity.y, 0, std::max(height - 1, 0));
        }
        if (resized.inside(entity.x, entity.y)) resized.entities.push_back(entity);
    }
    return resized;
}
