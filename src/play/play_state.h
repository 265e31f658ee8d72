#pragma once
// The per-level bookkeeping of the play frame: where the next inserted entity
// goes in entityList, and the walker counters. Cleared by resetLevelState
// before each level; resetPlayState puts everything back to program start.
// resetPlayLayer (play_reset.h) resets this and every other play global.
#include <array>

#include "level/level_model.h"

// One goal; there are five, indexed by colour.
struct Tlimit {
    int valore = 0;      // goal credit
    int attivo = 0;      // 1 when a base of this colour is on the level
    int completato = 0;  // 1 once valore exceeded the level's target
};
extern std::array<Tlimit, 5> goals;  // index = colour; cleared by resetGoals
extern int goalStartCredit;          // credit every active goal starts with
extern int levelComplete;            // 1 when the level's goals are met

extern int darknessOn;    // 1 while the torch overlay is on
extern int sequenceMode;  // glyph sequence being collected
extern int sequenceLength;
extern int sequenceProgress;

extern EntityLink lastInsertLink;     // node after which the next item or placed command goes
extern EntityLink lastBaseLink;       // node of the most recently created base
extern EntityLink lastPermanentLink;  // lastInsertLink right after the last permanent command
extern int lastCommandTimed;          // 1 when the last placed command was timed

extern int walkersInPlay;   // released and not yet home or lost; next walker's serial number
extern int walkerCap;       // 150 per spawner of the level
extern int someoneArrived;  // 1 once any walker stood on any base this level
extern int walkersLost;     // this level, for the level report
extern int walkersSpawned;
extern int walkersArrived;      // this level; the level's record keeps the best
extern int commandsPlaced;      // this level, by the player's hand (or a script's)
extern float roamSpeedDivisor;  // scales the steps of wanderers; 1.0
extern int paintedCount;
// Levels set up since the program started, one more at each resetLevelState:
// whoever watches the player's hand can tell one attempt at a level from the
// next (a lost life or a demonstration starts the level again).
extern int levelStarts;

// Group actions a bonus asks for during a pass; carried out once the pass is over.
constexpr int massActionNone = 0;
constexpr int massActionClone = 1;
constexpr int massActionAddReversed = 2;
constexpr int massActionReverse = 3;
// Set by a bonus during updatePlay, read and cleared at the end of that pass.
extern int massAction;

void resetPlayState();
