#pragma once
// One frame of play (statePlay). The steps run in a fixed order; each is its
// own function so that the order reads top-down in runPlayFrame and tests can
// drive a single step.

#include "play/field_view.h"
#include "shell/frame_step.h"

void runPlayFrame();

// The steps of the frame that are its own, in frame order. The rules that a
// demonstration's frame runs too are play's (play/play_frame_rules.h,
// play/random_drop.h).
void testLevelCompletion();
void handleSpeedBonusButton();
void scrollAtScreenEdges();
void handlePauseButton();
void dragWithRightButton();
void handleLevelFailed();
void handleGameOver();
void handleLevelComplete();
void handleEscapeKey();

// The parts of the outcome steps.
void replayFailedLevel();
void advanceToNextLevel();
enum class BonusGame { None, Memory, Catch };
// Counts the completed level toward the next bonus game and says which game,
// if any, is due now: every fifth level, the memory game first, then the two
// in turn.
BonusGame takeBonusGameTurn();
// The level after a completed one (currentLevel): past the last level the
// game has been won; a level that cannot be loaded sends the player back to
// the title.
void enterNextLevel();
// The last level is finished: the end screen is next, and the score enters
// the high-score table.
void finishGame();
