#pragma once
// One frame of play (game state 1). The steps run in a fixed order; each is
// its own function so that the order reads top-down in runPlayFrame and tests
// can drive a single step.

#include "shell/frame_step.h"

void runPlayFrame();

// The steps, in frame order.
void drawWorldBackground();     // 1
void testLevelCompletion();     // 2
void drawGlyphRow();            // 6
void drawLives();               // 9
void handleSpeedBonusButton();  // 11
void scrollAtScreenEdges();     // 12
void clampScroll();             // 13
void handlePauseButton();       // 14
void dragWithRightButton();     // 15
void tryRandomItemDrop();       // 17
void restartWorldMusic();       // 18
void handleLevelFailed();       // 19
void handleGameOver();          // 20
void handleLevelComplete();     // 21
void refillCommandQueue();      // 22
void handleEscapeKey();         // 23

// The parts of the outcome steps.
void replayFailedLevel();
void advanceToNextLevel();
enum class BonusGame { None, Memory, Catch };
// Counts the completed level toward the next bonus game and says which game,
// if any, is due now: every fifth level, the memory game first, then the two
// in turn.
BonusGame takeBonusGameTurn();
// The level after a completed one: loadResult -1 means there is none and the
// game has been won.
void enterNextLevel(int loadResult);
