#pragma once
// The palette's tools and what a click with each does to the level, and the
// settings of each kind of object, as plain rules on the edit model so the
// screen only draws and reads the mouse.
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "editor/object_setting.h"

enum class Tool {
    Floor,
    Upper,
    Hole,
    Spawner,
    Base,
    Teleporter,
    Switch,
    Accelerator,
    Changer,
    Creature,
    Bonus
};
constexpr int toolCount = 11;

// What the tools put down besides their kind: the tile frames of the brush,
// the creature and the bonus kind.
struct ToolState {
    Tool tool = Tool::Floor;
    int floorFrame = 1;
    int upperFrame = 48;
    int creatureKind = 0;
    int bonusKind = 1;
};

// The text key of the tool's help line, "tool_floor", ...
std::string toolKey(Tool tool);
// The next brush of the tool (right-click on it): another tile, creature or bonus.
void nextToolVariant(ToolState& state, Tool tool);

// What a click of the tool on the cell changes; empty when nothing would
// change. Tiles paint their layer; an object replaces what stood there.
EditStep clickWithTool(const EditLevel& level, const ToolState& state, int x, int y);
// A new object of the tool's kind on the cell, with the usual settings.
LevelRecord newObject(const ToolState& state, int x, int y);

bool pickedOnGrid(Setting setting);
// The help line's key while the setting's cell is being picked.
std::string pickKey(Setting setting);
// A switch's settings are those of one of its actions, the one the settings
// row shows (index `action`); stepping the code of the action one past the
// last adds it. Other objects ignore the index.
// The entity with the picked cell put where the setting keeps it.
LevelRecord withPickedCell(const LevelRecord& entity, Setting setting, int x, int y,
                           int action = 0);
std::vector<Setting> settingsOf(const LevelRecord& entity, int action = 0);
std::string settingKey(Setting setting);
// The value as the player reads it: a text key ("dir_2", "colour_1") or a number.
std::string settingValue(const LevelRecord& entity, Setting setting, bool& isTextKey,
                         int action = 0);
// The entity with the setting one step up (delta 1) or down (-1), wrapping
// through the choices, within bounds for numbers.
LevelRecord steppedSetting(const LevelRecord& entity, Setting setting, int delta, int action = 0);
// The switch without its action `action` (nothing when it has no such action).
LevelRecord withoutAction(const LevelRecord& entity, int action);

// The release interval of a new spawner and the step of its setting (ms).
constexpr int defaultSpawnInterval = 3000;
constexpr int spawnIntervalStep = 250;
constexpr int minSpawnInterval = 250;
constexpr int maxSpawnInterval = 20000;
// The most walkers a counted spawner may be set to release.
constexpr int maxSpawnerCount = 99;
