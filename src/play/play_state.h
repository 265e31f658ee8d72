#pragma once
// The per-level bookkeeping of the play frame: where the next inserted entity
// goes in entityList, and the walker counters. Cleared by resetLevelState
// before each level; resetPlayState puts everything back to program start.
// resetPlayLayer (play_reset.h) resets this and every other play global.
#include "level/level_model.h"

extern EntityLink lastInsertLink;     // node after which the next item or placed command goes
extern EntityLink lastBaseLink;       // node of the most recently created base
extern EntityLink lastPermanentLink;  // lastInsertLink right after the last permanent command
extern int lastCommandTimed;          // 1 when the last placed command was timed

extern int walkersInPlay;   // released and not yet home or lost; next walker's serial number
extern int walkerCap;       // 150 per spawner of the level
extern int someoneArrived;  // 1 once any walker stood on any base this level
extern int walkersLost;     // this level, for the level report
extern int walkersSpawned;
extern int walkersArrived;      // this level; for the state dump and tests, no rule reads it
extern float roamSpeedDivisor;  // scales the steps of wanderers; 1.0
extern int paintedCount;

// Group actions a bonus asks for during a pass; carried out once the pass is over.
constexpr int massActionNone = 0;
constexpr int massActionClone = 1;
constexpr int massActionAddReversed = 2;
constexpr int massActionReverse = 3;
// Set by a bonus during updatePlay, read and cleared at the end of that pass.
extern int massAction;

void resetPlayState();
