#pragma once
// The creators loadLevel calls for the records of a level file. Each makes a
// new entity and links it into entityList (in the place the drawing order
// wants) and into its kind list. The caller has checked that (x, y) is a cell
// of the grid.
#include <vector>

#include "level/level_codes.h"
#include "level/level_records.h"

// direction 1..5 (the level loader has already turned 0 into 5), colour 0..4,
// interval in ms. Appended to spawnerList and entityList. (The level-record
// creator, not this, raises walkerCap by 150 per spawner.)
// count: how many walkers it releases before it stops for good; 0 = no limit.
EntityPtr createSpawner(int x, int y, int direction, int colour, int interval,
                        int count = spawnerNoLimit);
// Appended; its node becomes lastBaseLink; activates the goal of its colour.
EntityPtr createBase(int x, int y, int colour);
// Inserted after the last base; its node becomes lastInsertLink.
EntityPtr createTeleporter(int x, int y, int destX, int destY, int exitCode);
// Appended; the switch gets its own copy of the actions.
EntityPtr createSwitch(int x, int y, const std::vector<tazione>& actions);
// Items (kinds 5, 6, 7, 8) and teleporters (3) from a template: a level-file
// record, or one made by a switch action or the random item drop.
EntityPtr setupItem(int tipo, const tentity& record);
