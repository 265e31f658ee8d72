#pragma once
// The level's own settings as the editor shows and changes them: which
// level's rules it plays by, its world, the commands dealt at its start, its
// hint and the cell the hint's hand points at. They live in one record of the
// level; with every setting at its default the record goes, so a level whose
// settings were never changed is saved exactly as it was read.
#include "editor/edit_history.h"
#include "level/level_settings.h"

LevelSettings levelSettingsOf(const EditLevel& level);
// The step that gives the level these settings; empty when nothing changes.
EditStep levelSettingsStep(const EditLevel& level, const LevelSettings& settings);

// The settings the level chips step through.
enum class LevelSetting { Rules, World, Arrows, Bridges, Hint, Hand };
// The settings with one of them a step up (delta 1) or down (-1), round the
// ends. Hint and Hand are typed and picked, not stepped.
LevelSettings steppedLevelSetting(const LevelSettings& settings, LevelSetting setting, int delta);
// Arrows and bridges of the start hand; 0 arrows and 0 bridges is the usual
// deal (four arrows).
int startArrows(const LevelSettings& settings);
int startBridges(const LevelSettings& settings);
