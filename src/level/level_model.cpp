/*
 * Holds the current level in globals shared by the loader and play: one flat grid of cells, the
 * entity lists, the command queue and the direction steps. The grid's sizes and its cell vector
 * change together in reset, so contains and at agree on what exists.
 */
#include "level/level_model.h"

#include <cassert>
#include <cstddef>

MapGrid levelMap;
int mapWidth;
int mapHeight;
int mapLayers;
int floorCellCount;

EntityList entityList;
EntityList walkerList;
EntityList placedCommandList;
EntityList spawnerList;
EntityList baseList;
EntityList teleporterList;
EntityList switchList;
EntityList itemList;

std::vector<CommandPtr> commandQueue;
CommandPtr heldCommand;

namespace {
constexpr std::array<int, 5> startDirDX = {0, 0, 1, 0, -1};
constexpr std::array<int, 5> startDirDY = {0, -1, 0, 1, 0};
}  // namespace

// Both tables are all zeros until resetLevelModel copies the start steps in.
std::array<int, 5> dirDX;
std::array<int, 5> dirDY;

void MapGrid::reset(int width, int height, int layers) {
    // A negative size from a damaged level file makes an empty grid, not a crash.
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    layers_ = layers > 0 ? layers : 0;
    cells_.assign(static_cast<std::size_t>(width_) * height_ * layers_, tmappa{});
    // One side of 0 leaves no cells, so the other sizes drop to 0 too: 5 x 0 x 2 becomes 0 x 0 x
    // 0.
    if (cells_.empty()) width_ = height_ = layers_ = 0;
}

void MapGrid::clear() { reset(0, 0, 0); }

bool MapGrid::contains(int x, int y, int layer) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_ && layer >= 0 && layer < layers_;
}

tmappa& MapGrid::at(int x, int y, int layer) {
    assert(contains(x, y, layer));
    // Layer outermost, then x, then y: in a grid 3 wide and 2 high, cell (2, 1) of layer 1 is (1 *
    // 3 + 2) * 2 + 1 = 11.
    return cells_[(static_cast<std::size_t>(layer) * width_ + x) * height_ + y];
}

const tmappa& MapGrid::at(int x, int y, int layer) const {
    assert(contains(x, y, layer));
    return cells_[(static_cast<std::size_t>(layer) * width_ + x) * height_ + y];
}

void resetLevelModel() {
    levelMap.clear();
    mapWidth = 0;
    mapHeight = 0;
    mapLayers = 0;
    floorCellCount = 0;
    for (EntityList* list : {&entityList, &walkerList, &placedCommandList, &spawnerList, &baseList,
                             &teleporterList, &switchList, &itemList}) {
        list->clear();
    }
    commandQueue.clear();
    heldCommand = nullptr;
    dirDX = startDirDX;
    dirDY = startDirDY;
}
