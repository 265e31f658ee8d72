#pragma once
// The palette's tools and what a click with each does to the level, and the
// settings of each kind of object, as plain rules on the edit model so the
// screen only draws and reads the mouse.
#include <string>
#include <vector>

#include "editor/edit_history.h"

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
EditEntity newObject(const ToolState& state, int x, int y);

// A setting of an object, changed in steps by clicks.
// Exit (the teleporter's exit) and ActionCell (the cell of a switch's first
// action) are picked on the grid, not stepped.
enum class Setting {
    Direction,
    Colour,
    Interval,
    Exit,
    ExitDirection,
    CreatureKind,
    Facing,
    BonusKind,
    Action,
    ActionCell,
    // Creatures: a pointer's turning period (0 still), a trapdoor's open and
    // shut times, a snapper's frame time, a hazard's look.
    TurnMs,
    OpenMs,
    ShutMs,
    SnapMs,
    Look
};
bool pickedOnGrid(Setting setting);
// The entity with the picked cell put where the setting keeps it.
EditEntity withPickedCell(const EditEntity& entity, Setting setting, int x, int y);
std::vector<Setting> settingsOf(const EditEntity& entity);
std::string settingKey(Setting setting);
// The value as the player reads it: a text key ("dir_2", "colour_1") or a number.
std::string settingValue(const EditEntity& entity, Setting setting, bool& isTextKey);
// The entity with the setting one step up (delta 1) or down (-1), wrapping
// through the choices, within bounds for numbers.
EditEntity steppedSetting(const EditEntity& entity, Setting setting, int delta);

// The release interval of a new spawner and the step of its setting (ms).
constexpr int defaultSpawnInterval = 3000;
constexpr int spawnIntervalStep = 250;
constexpr int minSpawnInterval = 250;
constexpr int maxSpawnInterval = 20000;
