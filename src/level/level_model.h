#pragma once
// The containers that hold one level: its map, its entities in update order
// and by kind, and the command bar's queue. They live for the whole run; the
// play code empties them before each level. The goals belong to play
// (play_state.h); activeGoalCount, which the loader checks, to the shell.
#include <array>
#include <memory>
#include <vector>

#include "level/level_codes.h"
#include "level/level_records.h"

// The cells of a level, addressed [x, y, layer]; empty until a level is loaded.
class MapGrid {
public:
    // Replaces the grid with width x height x layers default cells.
    void reset(int width, int height, int layers);
    void clear();
    bool empty() const { return cells_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int layers() const { return layers_; }
    bool contains(int x, int y, int layer) const;
    // The cell must exist (contains); asking for another is a programming error.
    tmappa& at(int x, int y, int layer);
    const tmappa& at(int x, int y, int layer) const;

private:
    std::vector<tmappa> cells_;
    int width_ = 0;
    int height_ = 0;
    int layers_ = 0;
};

using CommandPtr = std::shared_ptr<tavailCommand>;

extern MapGrid levelMap;
extern int mapWidth;
extern int mapHeight;
extern int mapLayers;
extern int floorCellCount;  // floor cells of layer 0, for the paint objective

extern EntityList entityList;  // every entity, in update and drawing order
extern EntityList walkerList;
extern EntityList placedCommandList;
extern EntityList spawnerList;
extern EntityList baseList;
extern EntityList teleporterList;
extern EntityList switchList;
extern EntityList itemList;

extern std::vector<CommandPtr> commandQueue;  // first = leftmost slot of the bar
extern CommandPtr heldCommand;                // the command the player picked up, or null

extern std::array<int, 5> dirDX;  // step of each direction code 0..4
extern std::array<int, 5> dirDY;

// Puts every container above back to its start state: map and lists empty,
// sizes 0, no held command, the direction tables as at start.
void resetLevelModel();
