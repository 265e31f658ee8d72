#pragma once
// What the two bonus games share: the card grid's geometry, the accuracy
// rule, the scrolling background, the time bar, the announcement and the
// result boxes.
#include <string>
#include <vector>

#include "platform/types.h"

// One 32-pixel cell of a bonus grid of gridSize x gridSize, columns and rows
// counted from 1, centred on the screen below the time bar.
float bonusCellLeft(int gridSize, int column);
float bonusCellTop(int row);
// Strictly inside the 32 x 32 cell whose top-left is (left, top).
bool pointerInside(float left, float top, int x, int y);

// Whole percent of hits over tries, 0 without a try; ten points a percent.
int bonusAccuracy(int hits, int tries);
int bonusPoints(int accuracy);

// "gfx/sfondo.png" as 64 x 64 frames; empty (and drawn as nothing) when
// the file is missing.
platform::ImageHandle loadBonusBackground(int frameCount);
// The background's first frame, flipped, then the box that announces a game.
void announceBonusGame(const platform::ImageHandle& background);

// The yellow frame, the red bar of the remaining time and the clock icon.
void drawBonusTimeBar(int remainingMs, int totalMs);
// The alarm of the last three seconds, on its own channel so it never
// overlaps itself.
void soundBonusAlarm(int remainingMs);
void keepTitleSongPlaying();
void drawBonusPointer();
void drawBonusCaption(float x, float y);
// The two fountains in the bottom corners, each bursting `number` sparks
// every 300 ms. They are static emitters: they keep spraying for the whole
// game, until the particles are cleared.
void startBonusFountains(int number);

// Clears input first, so the last press of the game cannot close the box.
void showBonusResult(const std::vector<std::string>& lines);
