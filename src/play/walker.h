#pragma once
// Walkers: the creatures the player has to bring home. Spawners (and group
// bonuses) release them; each walks straight on, meets what stands on a cell
// only when centred on it, and is either taken in by a base or lost.
#include "level/level_records.h"
#include "shell/rule_table.h"  // walkerMaxSpeed

// The sprite origin sits this far inside the cell corner; the sprite is 32 px.
constexpr int walkerSpriteInset = 12;
constexpr int walkerFrameMs = 125;
constexpr int walkerFrameCount = 4;

// World pixel at offset inside a cell. Computed wide: a teleporter made by a
// switch may point far outside the grid, and the walker must fall there, not
// overflow.
constexpr float cellPixel(int cell, int offset) {
    return static_cast<float>(static_cast<long long>(cell) * 64 + offset);
}
constexpr int cellCentreOffset = 32;

// However many spawners a level holds, no more walkers than this are out at
// once: every frame steps, draws and sorts each of them, and a file with
// thousands of spawners must not grow a frame into seconds. The shipped
// levels, capped at 150 a spawner, stay far below it.
constexpr int maxWalkersInPlay = 5000;

// Releases a walker on cell (x, y), or returns null when the cap refuses it:
// only once someone has reached a base and more than walkerCap are out, and
// always when maxWalkersInPlay are.
// direction 1..4 walks, 0 stands; 5 becomes a random 1..4; any other code
// stands too (par3 0), so odd level data never indexes past the step tables.
EntityPtr spawnWalker(int x, int y, int direction, int colour);

// Loses a walker and charges the goals. The smoke goes to cell (px, py) when
// pixelFlag is 0, to world pixel (px, py) when it is 1.
void destroyWalker(int px, int py, const EntityPtr& walker, int pixelFlag);

// The goal penalty of one lost walker of that colour, by gameMode.
void chargeLostWalker(int colour);

// The cell whose smoke marks a walker that stepped from (ox, oy) to (x, y)
// off the grid: the cell just beyond the edge it crossed.
struct GridCell {
    int x;
    int y;
};
GridCell cellBeyondEdge(int ox, int oy, int x, int y);

// Turns a walker to a direction code 1..4 (0 stops it). Other codes leave it
// as it is and return false.
bool turnWalker(tentity& walker, int direction);

// Parts of the walker turn (stepWalker), in turn order.
void drawWalker(tentity& walker);
void paintWalkerCell(const tentity& walker);
// Loses a walker whose cell has no floor (or lies off the grid); true when it fell.
bool dropWalkerWithoutFloor(const EntityPtr& walker);
// The five scans of what stands on the walker's cell; only while it is centred.
void meetCellContents(const EntityPtr& walker);
void moveWalker(const EntityPtr& walker);
