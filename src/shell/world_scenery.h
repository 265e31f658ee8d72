#pragma once
// Levels come in worlds of ten, each with its own background picture and
// music. Two rules pick the world and they disagree on purpose at the
// boundary: loading goes by currentLevel / 10 (level 10 shows world 1),
// advancing counts completed levels (world 1 shows only from level 11).
#include <memory>

#include "platform/types.h"
#include "shell/big_image.h"

constexpr int kLevelsPerWorld = 10;
constexpr int kWorldCount = 9;

extern int currentWorld;  // world whose scenery is loaded, 0..8
extern int levelInWorld;  // position of the current level in its world, 1..10
extern platform::PixmapHandle worldPixmap;
extern std::shared_ptr<BigImage> worldBackground;
extern platform::SoundHandle worldMusic;  // music kind 1

// Background and music of the world of currentLevel; the music is not started.
void loadWorldScenery();
// After each completed level and when a game starts: steps levelInWorld and
// moves to the next world after the tenth level, starting its music at once.
void advanceWorldScenery();
// Shows the background of world (0..8, counted round) and, when startMusic,
// starts its music. A world already shown is not loaded again.
void showWorldScenery(int world, bool startMusic);
// Starts decoding the picture of the world that `level` is in, so that the
// level's first frame need not wait for it.
void prefetchWorldPicture(int level);

void resetWorldScenery();
