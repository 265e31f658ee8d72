/*
 * Turns tools and settings into data for the editor: a click becomes an EditStep, and a stepped or
 * picked setting becomes a changed copy of the entity, so the level itself is not touched here.
 * For an entity on show, settingsOf() lists its settings, settingKey() and settingValue() give the
 * label and value of each, and steppedSetting() or withPickedCell() gives the changed record.
 * These functions must agree on which field of the record holds a setting. Switch actions are
 * handed on to the functions of action_settings.h.
 */
#include "editor/editor_tools.h"

#include <algorithm>
#include <array>

#include "editor/action_settings.h"
#include "editor/setting_steps.h"
#include "editor/shown_values.h"
#include "level/level_codes.h"

namespace {

// The brushes a tool offers, in the order right-clicks step through them.
constexpr std::array<int, 22> floorFrames = {1,  4,  5,  7,  8,  25, 26, 27, 28, 29, 30,
                                             31, 32, 33, 34, 35, 36, 37, 38, 39, 9,  2};
constexpr std::array<int, 15> upperFrames = {48, 49, 50, 51, 52, 53, 54, 55,
                                             57, 58, 59, 60, 61, 62, 63};
// Used both for the brush and for stepping a placed creature's kind, so the order here is the
// order the player sees in both.
constexpr std::array<int, 8> creatureKinds = {creaturePointer, creatureSnapper,  creatureTrapdoor,
                                              creatureHazard,  creatureWanderer, creatureGlyph,
                                              creatureDrifter, creatureOrnament};
// A pointer's facing: right.
constexpr int defaultFacing = dirRight;
// A trapdoor stays open, and then shut, for par2 + par3 ms each time (the
// game sets its timer par2 ahead and toggles par3 after it); a new one
// toggles every four seconds. A par3 of 0 the game takes as 1000.
constexpr int defaultTrapdoorMs = 2000;
constexpr int defaultTrapdoorMoreMs = 2000;
constexpr int trapdoorMoreMsForZero = 1000;
// A snapper's frame time (ms).
constexpr int defaultSnapperFrame = 125;

// Millisecond settings: their step and bounds.
constexpr StepRule intervalRule = {spawnIntervalStep, minSpawnInterval, maxSpawnInterval};
// The lower bound 0 means that the pointer does not turn; steppedSetting() derives valore from it.
constexpr StepRule turnRule = {500, 0, 10000};
constexpr StepRule trapdoorRule = {250, 250, 20000};
constexpr StepRule snapRule = {25, 25, 1000};
// The lower bound is the value for no limit, so stepping down far enough takes the limit off.
constexpr StepRule countRule = {1, spawnerNoLimit, maxSpawnerCount};
// A hazard's looks: spikes, fire, acid.
constexpr int firstHazardLook = 6;
constexpr int lastHazardLook = 8;

// Goes round the list and starts again at the front for a value that is not in it. With
// floorFrames, 39 is followed by 9, then 2, then 1.
template <std::size_t N>
int nextIn(const std::array<int, N>& values, int current) {
    const auto at = std::find(values.begin(), values.end(), current);
    if (at == values.end() || at + 1 == values.end()) return values.front();
    return *(at + 1);
}

Change setTile(const EditLevel& level, int x, int y, int layer, int frame) {
    return cellChange(level, x, y, layer, frame);
}

// Sets only the fields this kind needs and leaves the others as they were. A record that changes
// kind must have par2, par3 and valore cleared first, as steppedSetting() does.
void newCreature(LevelRecord& e, int kind) {
    e.par1 = kind;
    if (kind == creaturePointer) e.par2 = defaultFacing;
    if (kind == creatureHazard) e.par2 = firstHazardLook;
    if (kind == creatureSnapper) e.par3 = defaultSnapperFrame;
    if (kind == creatureGlyph) e.par2 = 1;  // the first of the sequence
    if (kind == creatureTrapdoor) {
        e.par2 = defaultTrapdoorMs;
        e.par3 = defaultTrapdoorMoreMs;
    }
}

}  // namespace

std::string toolKey(Tool tool) {
    // The tool's number is the index, so the keys must stand in the order of the Tool enum, and a
    // new tool needs its key at the matching place.
    static const std::array<const char*, toolCount> keys = {
        "tool_floor",   "tool_upper",      "tool_hole",   "tool_spawner",
        "tool_base",    "tool_teleporter", "tool_switch", "tool_accelerator",
        "tool_changer", "tool_creature",   "tool_bonus"};
    return keys[static_cast<std::size_t>(tool)];
}

void nextToolVariant(ToolState& state, Tool tool) {
    switch (tool) {
        case Tool::Floor:
            state.floorFrame = nextIn(floorFrames, state.floorFrame);
            break;
        case Tool::Upper:
            state.upperFrame = nextIn(upperFrames, state.upperFrame);
            break;
        case Tool::Creature:
            state.creatureKind = nextIn(creatureKinds, state.creatureKind);
            break;
        case Tool::Bonus:
            // Bonus kinds are numbered from 1, so they need no list of their own.
            state.bonusKind = wrap(state.bonusKind, 1, 1, bonusKindCount);
            break;
        default:
            break;
    }
}

// Builds the object with its starting settings but does not add it to the level. The tile tools
// have no case here and would get a record with a position and no kind; clickWithTool() returns
// before calling this for them.
LevelRecord newObject(const ToolState& state, int x, int y) {
    LevelRecord e;
    e.x = x;
    e.y = y;
    switch (state.tool) {
        case Tool::Spawner:
            e.tipo = kindSpawner;
            e.par1 = dirRight;
            e.par2 = colourBlue;
            e.par3 = defaultSpawnInterval;
            break;
        case Tool::Base:
            e.tipo = kindBase;
            e.par1 = colourBlue;
            break;
        case Tool::Teleporter:
            // Until the exit is picked, walkers come out where they went in.
            e.tipo = kindTeleporter;
            e.par1 = x;
            e.par2 = y;
            e.par3 = dirRandom;
            break;
        case Tool::Switch: {
            // Until its cell is picked, it bridges the cell to its right.
            e.tipo = kindSwitch;
            e.azioni.push_back(newAction(x, y));
            break;
        }
        case Tool::Accelerator:
            e.tipo = kindAccelerator;
            break;
        case Tool::Changer:
            e.tipo = kindColourChanger;
            e.par1 = colourRed;
            break;
        case Tool::Creature:
            e.tipo = kindCreature;
            newCreature(e, state.creatureKind);
            break;
        case Tool::Bonus:
            e.tipo = kindBonus;
            e.par1 = state.bonusKind;
            // A bonus carries its kind in both par1 and valore; steppedSetting() keeps the two
            // equal when the kind changes.
            e.valore = state.bonusKind;
            break;
        default:
            break;
    }
    return e;
}

// Returns what the click would do, for performEdit() to carry out. An empty step means that
// nothing would change, and performEdit() ignores it, so clicking the same tile twice leaves no
// extra step to undo.
EditStep clickWithTool(const EditLevel& level, const ToolState& state, int x, int y) {
    if (!level.inside(x, y)) return {};
    const auto tile = [&](int layer, int frame) -> EditStep {
        // The layer is checked first, as the cell can only be read when the layer is there.
        if (!level.hasLayer(layer) || level.cell(x, y, layer).icona == frame) return {};
        return {setTile(level, x, y, layer, frame)};
    };
    switch (state.tool) {
        case Tool::Floor:
            return tile(floorLayer, state.floorFrame);
        case Tool::Upper:
            // Checked here as well as in tile(), because the frame below is chosen by reading the
            // cell before tile() runs.
            if (!level.hasLayer(upperLayer)) return {};
            // A second click with the same brush takes the tile away: with frame 50 chosen, a cell
            // showing 50 gets tileNoFloor, and a cell showing 51 gets 50.
            return tile(upperLayer, level.cell(x, y, upperLayer).icona == state.upperFrame
                                        ? tileNoFloor
                                        : state.upperFrame);
        case Tool::Hole:
            return tile(floorLayer, tileNoFloor);
        default:
            break;
    }
    const LevelRecord object = newObject(state, x, y);
    const int standing = level.entityAt(x, y);
    // Added at the end, so the indices of the entities already there, the selected one among them,
    // stay right.
    if (standing < 0) return {insertEntity(static_cast<int>(level.entities.size()), object)};
    // The comparison is with a freshly made object. A spawner still at its starting settings is
    // left alone, while one whose interval was changed is replaced by a new one with the default
    // interval.
    if (level.entities[static_cast<std::size_t>(standing)] == object) return {};
    // The new object takes over the index of the old one, so a cell clicked with an object tool
    // does not end up with a second entity.
    return {replaceEntity(level, standing, object)};
}

namespace {

// The kind comes first in each list, so a creature can be turned into another whatever it is now.
std::vector<Setting> creatureSettings(int kind) {
    switch (kind) {
        case creaturePointer:
            return {Setting::CreatureKind, Setting::Facing, Setting::TurnMs};
        case creatureTrapdoor:
            return {Setting::CreatureKind, Setting::TrapdoorMs, Setting::TrapdoorMoreMs};
        case creatureSnapper:
            return {Setting::CreatureKind, Setting::SnapMs};
        case creatureHazard:
            return {Setting::CreatureKind, Setting::Look};
        case creatureGlyph:
            return {Setting::CreatureKind, Setting::GlyphPlace};
        default:
            // A wanderer, a drifter and an ornament have no settings of their own.
            return {Setting::CreatureKind};
    }
}

// False for the index one past the last, which stands for a new action, and for every index when
// the entity has no actions.
bool hasAction(const LevelRecord& e, int action) {
    return action >= 0 && action < static_cast<int>(e.azioni.size());
}

// The switch with its shown action changed by `change`. The index one past
// the last stands for a new action: changing its code adds it.
template <class Change>
LevelRecord withActionChanged(const LevelRecord& entity, int action, Change change) {
    // Works on a copy. When there is no action at the index, the copy comes back unchanged; adding
    // one is done by steppedSetting(), not here.
    LevelRecord e = entity;
    if (hasAction(e, action)) {
        e.azioni[static_cast<std::size_t>(action)] =
            change(e.azioni[static_cast<std::size_t>(action)]);
    }
    return e;
}

}  // namespace

std::vector<Setting> settingsOf(const LevelRecord& e, int action) {
    switch (e.tipo) {
        case kindSpawner:
            return {Setting::Direction, Setting::Colour, Setting::Interval, Setting::Count};
        case kindBase:
        case kindColourChanger:
            return {Setting::Colour};
        case kindTeleporter:
            return {Setting::Exit, Setting::ExitDirection};
        case kindCreature:
            return creatureSettings(e.par1);
        case kindBonus:
            return {Setting::BonusKind};
        case kindSwitch: {
            std::vector<Setting> settings = {Setting::Action};
            // On the place for a new action only the effect is offered: there is no code yet to
            // tell which other settings apply.
            if (!hasAction(e, action)) return settings;
            // The rest of the row depends on the action's code, so it can change whenever the
            // effect is stepped.
            for (Setting s : actionSettings(e.azioni[static_cast<std::size_t>(action)].tipo)) {
                settings.push_back(s);
            }
            return settings;
        }
        default:
            return {};
    }
}

bool pickedOnGrid(Setting setting) {
    return setting == Setting::Exit || setting == Setting::ActionCell ||
           setting == Setting::HandCell || setting == Setting::Destination;
}

// Settings without a prompt of their own, such as an action's cell, get the general one.
std::string pickKey(Setting setting) {
    switch (setting) {
        case Setting::Exit:
            return "pick_exit";
        case Setting::HandCell:
            return "pick_hand";
        case Setting::Destination:
            return "pick_to";
        default:
            return "pick_cell";
    }
}

LevelRecord withPickedCell(const LevelRecord& entity, Setting setting, int x, int y, int action) {
    // A teleporter's exit is kept in the entity itself, in par1 and par2; any other setting is
    // taken to belong to the action at the given index.
    if (setting == Setting::Exit) {
        LevelRecord e = entity;
        e.par1 = x;
        e.par2 = y;
        return e;
    }
    return withActionChanged(
        entity, action, [&](const tazione& a) { return withPickedActionCell(a, setting, x, y); });
}

LevelRecord withoutAction(const LevelRecord& entity, int action) {
    LevelRecord e = entity;
    // Later actions move down by one: after removing 1 from 0, 1 and 2, the old 2 is at 1. An
    // index with no action changes nothing.
    if (hasAction(e, action)) e.azioni.erase(e.azioni.begin() + action);
    return e;
}

// Settings that mean the same to the player share a label even though their values are kept in
// different fields. The switch has no default, so compilers can warn about a Setting that has no
// case; its label would be empty.
std::string settingKey(Setting setting) {
    switch (setting) {
        case Setting::Direction:
        case Setting::ExitDirection:
        case Setting::Facing:
        case Setting::ActionExit:
            return "set_direction";
        case Setting::Colour:
        case Setting::ActionColour:
            return "set_colour";
        case Setting::Interval:
            return "set_interval";
        case Setting::Count:
            return "set_count";
        case Setting::Exit:
            return "set_exit";
        case Setting::CreatureKind:
        case Setting::BonusKind:
            return "set_kind";
        case Setting::Action:
            return "set_effect";
        case Setting::ActionCell:
            return "set_cell";
        case Setting::HandCell:
            return "set_hand";
        case Setting::Destination:
            return "set_to";
        case Setting::TurnMs:
        case Setting::ActionTurnMs:
            return "set_turn";
        case Setting::TrapdoorMs:
        case Setting::ActionTrapdoorMs:
            return "set_trap_time";
        case Setting::TrapdoorMoreMs:
        case Setting::ActionTrapdoorMoreMs:
            return "set_trap_more";
        case Setting::SnapMs:
        case Setting::ActionBiteMs:
            return "set_snap";
        case Setting::Look:
            return "set_look";
        case Setting::GlyphPlace:
            return "set_place";
        case Setting::ActionOnce:
            return "set_once";
        case Setting::HintNumber:
            return "set_hint";
        case Setting::GlyphCount:
            return "set_glyphs";
        case Setting::ActionBonus:
            return "set_bonus";
        case Setting::BaseNumber:
            return "set_base";
    }
    return {};
}

// Gives either the key of a text or finished text, and isTextKey tells the caller which. The first
// switch answers the settings shown by key; those that break out of it are numbers, times or
// cells, and the second switch writes them out.
std::string settingValue(const LevelRecord& e, Setting setting, bool& isTextKey, int action) {
    if (isActionSetting(setting)) {
        // Set before the early return below, whose result is also a key.
        isTextKey = true;
        if (!hasAction(e, action)) return "action_0";  // none yet
        return actionValue(e.azioni[static_cast<std::size_t>(action)], setting, isTextKey);
    }
    isTextKey = true;
    switch (setting) {
        case Setting::Direction:
            return "dir_" + std::to_string(e.par1);
        case Setting::ExitDirection:
            return "dir_" + std::to_string(e.par3);
        case Setting::Facing:
            return "dir_" + std::to_string(e.par2);
        case Setting::Colour:
            // A spawner keeps its colour in par2, because par1 holds its direction; a base and a
            // colour changer use par1.
            return "colour_" + std::to_string(e.tipo == kindSpawner ? e.par2 : e.par1);
        case Setting::CreatureKind:
            return "creature_" + std::to_string(e.par1);
        case Setting::Look:
            return "look_" + std::to_string(e.par2);
        case Setting::TurnMs:
            // valore decides whether a pointer turns, so whatever par3 holds is not shown while
            // valore is 0.
            if (e.valore == 0) return "still";
            break;
        case Setting::Count:
            if (e.comando <= spawnerNoLimit) return "no_limit";
            break;
        default:
            break;
    }
    isTextKey = false;
    switch (setting) {
        case Setting::Interval:
            return secondsText(e.par3);
        case Setting::Count:
            return std::to_string(e.comando);
        case Setting::Exit:
            return cellName(e.par1, e.par2);
        case Setting::BonusKind:
            return std::to_string(e.par1);
        case Setting::TurnMs:
        case Setting::SnapMs:
            return secondsText(e.par3);
        case Setting::TrapdoorMs:
            return secondsText(e.par2);
        case Setting::TrapdoorMoreMs:
            return secondsText(e.par3 == 0 ? trapdoorMoreMsForZero : e.par3);
        case Setting::GlyphPlace:
            return std::to_string(e.par2);
        default:
            return {};
    }
}

// Returns the entity with one setting moved by delta. A setting with no case here gives back an
// equal copy, which the caller can compare with the original.
LevelRecord steppedSetting(const LevelRecord& entity, Setting setting, int delta, int action) {
    // Has to come before the general action branch, which goes through withActionChanged() and so
    // could not add an action.
    if (setting == Setting::Action && entity.tipo == kindSwitch) {
        // The code of a new action: the action joins the switch.
        if (!hasAction(entity, action)) {
            LevelRecord e = entity;
            // The first step adds the action as newAction() makes it, whatever the sign or size of
            // delta; only later steps move through the codes.
            e.azioni.push_back(newAction(e.x, e.y));
            return e;
        }
        return withActionChanged(entity, action, [&](const tazione& a) {
            return withStepCode(a, delta, entity.x, entity.y);
        });
    }
    if (isActionSetting(setting)) {
        return withActionChanged(
            entity, action, [&](const tazione& a) { return steppedAction(a, setting, delta); });
    }
    LevelRecord e = entity;
    switch (setting) {
        case Setting::Direction:
            e.par1 = wrap(e.par1, delta, dirUp, dirRandom);
            break;
        case Setting::ExitDirection:
            e.par3 = wrap(e.par3, delta, dirUp, dirRandom);
            break;
        case Setting::Facing:
            // Ends at dirLeft, as a facing has no random choice, unlike the two directions above.
            e.par2 = wrap(e.par2, delta, dirUp, dirLeft);
            break;
        case Setting::Colour: {
            // A reference, so that the wrapped value below goes back into whichever field this
            // kind uses.
            int& colour = e.tipo == kindSpawner ? e.par2 : e.par1;
            // A spawner's walkers have a colour; only a base may take any.
            const int lowest = e.tipo == kindBase ? colourWhite : colourBlue;
            colour = wrap(colour, delta, lowest, colourCount - 1);
            break;
        }
        case Setting::Interval:
            e.par3 = steppedWithin(e.par3, delta, intervalRule);
            break;
        case Setting::Count:
            e.comando = steppedWithin(e.comando, delta, countRule);
            break;
        // A pointer that stands still is stepped from 0 even if par3 holds an old value: with
        // valore 0 and par3 1500, one step up gives 500, not 2000.
        case Setting::TurnMs:
            // A pointer turns when its valore is 1, every par3 ms.
            e.par3 = steppedWithin(e.valore == 0 ? 0 : e.par3, delta, turnRule);
            // Follows the new time, so stepping down to 0 stops the turning and stepping up starts
            // it.
            e.valore = e.par3 > 0 ? 1 : 0;
            break;
        case Setting::TrapdoorMs:
            e.par2 = steppedWithin(e.par2, delta, trapdoorRule);
            break;
        case Setting::TrapdoorMoreMs:
            // A stored 0 is stepped from the 1000 ms that settingValue() shows for it, so one step
            // up gives 1250, not 250.
            e.par3 =
                steppedWithin(e.par3 == 0 ? trapdoorMoreMsForZero : e.par3, delta, trapdoorRule);
            break;
        case Setting::SnapMs:
            e.par3 = steppedWithin(e.par3, delta, snapRule);
            break;
        case Setting::Look:
            e.par2 = wrap(e.par2, delta, firstHazardLook, lastHazardLook);
            break;
        case Setting::GlyphPlace:
            e.par2 = wrap(e.par2, delta, 1, maxGlyphs);
            break;
        case Setting::CreatureKind: {
            // A kind that is not in the list gives an index of 8, one past the last, so the wrap
            // to 0..7 must come before the array is read.
            const int index =
                static_cast<int>(std::find(creatureKinds.begin(), creatureKinds.end(), e.par1) -
                                 creatureKinds.begin());
            const int next = wrap(index, delta, 0, static_cast<int>(creatureKinds.size()) - 1);
            // The fields mean different things for each kind, so they are cleared before the new
            // defaults go in. Otherwise a trapdoor's 2000 in par2 would stay behind in a snapper,
            // for which newCreature() sets only par3.
            e.par2 = e.par3 = e.valore = 0;
            newCreature(e, creatureKinds[static_cast<std::size_t>(next)]);
            break;
        }
        case Setting::BonusKind:
            e.par1 = wrap(e.par1, delta, 1, bonusKindCount);
            e.valore = e.par1;
            break;
        default:
            break;
    }
    return e;
}
