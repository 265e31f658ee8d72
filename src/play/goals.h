#pragma once
// Goals, the extra objectives and the level outcome.
#include <array>
#include <string>

#include "play/play_state.h"  // the goal records themselves

// Result screens of showLevelResult.
constexpr int resultCaption = 0;
constexpr int resultGameOver = 1;
constexpr int resultLevelComplete = 2;
constexpr int resultLevelFailed = 3;

// The target and start credit of the goals, after each loadLevel.
void setLevelTargets();
// The credit a goal must exceed on level L, 5..90, and what it starts with.
int walkerTargetFor(int level);
int startCreditFor(int target);
// Completes the goals whose credit exceeds the target and keeps the level
// running while an extra objective is unmet.
void updateGoals();
// Completes goals, vetoes completion, and draws the gauges.
void drawGoals();
// 1 when some active goal's credit dropped below zero.
int isLevelFailed();
// Modal result screen: kind 1 game over, 2 level complete, 3 failed, 0 caption.
void showLevelResult(int kind, const std::string& text);

extern int walkerTarget;  // credit a goal must exceed, 5..90
// Per goal: the low-credit alarm sounded since the credit was last comfortable.
extern std::array<int, 5> alarmPlayed;

// The extra objectives: painting every floor cell, collecting the glyphs.
extern int paintMode;     // 1 while the paint objective runs
extern int sequenceDone;  // 1 once every glyph was collected in order

// Every goal back to inactive, open and without credit; before each level.
void resetGoals();
