#pragma once
// The settings of one scripted action of a switch: which of its parameters
// the action's code reads, how each reads to the player and how a click
// steps it. Plain rules on the action, like the object settings beside them.
#include <string>
#include <vector>

#include "editor/object_setting.h"
#include "level/level_records.h"

// The settings after the action's code, in the order the chips show them.
std::vector<Setting> actionSettings(int code);
bool isActionSetting(Setting setting);
// The code one step on (or back) among those that do something; the action
// keeps its cell when the new code has one too, and takes the new code's
// usual parameters. A switch at (switchX, switchY) aims a new cell at its
// right neighbour, as a new switch does.
tazione withStepCode(const tazione& action, int delta, int switchX, int switchY);
// A new action of the switch: a bridge on its right neighbour.
tazione newAction(int switchX, int switchY);
std::string actionValue(const tazione& action, Setting setting, bool& isTextKey);
// Values from a file outside a setting's range never overflow when stepped.
tazione steppedAction(const tazione& action, Setting setting, int delta);
tazione withPickedActionCell(const tazione& action, Setting setting, int x, int y);

// The glyph pictures the creature strip holds: sequences of 1 to this many.
constexpr int maxGlyphs = 5;
