#pragma once
// What the level objects share: making an entity on a cell, the set-up of a
// creature, and the cell questions their rules ask.
#include "level/level_records.h"

// A fresh entity on cell (x, y), in no list yet: the template that switch
// actions and the random item drop hand to setupItem.
EntityPtr newEntityAt(int x, int y, int tipo, int p1, int p2, int p3);

// The kind-specific start of a creature (par1 = creature kind); an unknown
// kind keeps the common set-up only.
void setupCreature(tentity& creature);

// 1 when cell (x + dx, y + dy) is off the grid or has no floor on layer 0.
int isOffFloor(int x, int y, int dx, int dy);

// Every placed command on cell (x, y) leaves both its lists; a new item
// there would otherwise sit under an arrow the player can no longer see.
void removePlacedCommandsOn(int x, int y);

// True when (x, y) is a cell of the grid.
bool isMapCell(int x, int y);

// The clock of the last accelerator sound, so a crowd does not deafen.
extern int lastAcceleratorSound;

// The teleporter's animation and marker start, shared by every way one is made.
void setupTeleporterFrames(tentity& teleporter);

// The level objects' own globals back to their start values.
void resetLevelObjects();
