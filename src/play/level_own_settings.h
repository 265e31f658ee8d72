#pragma once
// What a level's own settings change in play each time the level is loaded:
// the commands in the bar at its start, and the hint it opens with.
#include "level/level_settings.h"

// Called as the loader meets the settings record.
void applyLevelSettings(const LevelSettings& settings);
// The level's hint, once per load, at the end of the level's second frame.
void showPendingLevelHint();

void resetLevelOwnSettings();
