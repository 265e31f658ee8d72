#pragma once
// The play frame of all entities and the routines that empty and prepare the
// level state.
#include "level/level_records.h"

// One frame of every entity of entityList: draws and updates each in turn.
void updatePlay();
// Empties the level and resets the per-level state; runs before every loadLevel.
void resetLevelState();
// Everything back to a new game at level 1; runs right after resetLevelState.
void startNewGame();
// Seeds the random stream and deals five random commands; once, at start-up.
void seedCommandQueue();
// Drops every entity of list with its handles and actions, then empties list.
void releaseEntityList(EntityList& list);
