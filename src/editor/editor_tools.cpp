#include "editor/editor_tools.h"

#include <algorithm>
#include <array>

#include "level/level_codes.h"

namespace {

// The brushes a tool offers, in the order right-clicks step through them.
constexpr std::array<int, 22> floorFrames = {1,  4,  5,  7,  8,  25, 26, 27, 28, 29, 30,
                                             31, 32, 33, 34, 35, 36, 37, 38, 39, 9,  2};
constexpr std::array<int, 15> upperFrames = {48, 49, 50, 51, 52, 53, 54, 55,
                                             57, 58, 59, 60, 61, 62, 63};
// Switch actions that act on one cell, the ones the editor offers.
constexpr std::array<int, 5> cellActions = {actionBridge, actionRemoveFloor, actionPlaceAccelerator,
                                            actionPlaceColourChanger, actionPlaceBonus};
constexpr std::array<int, 5> creatureKinds = {creaturePointer, creatureSnapper, creatureTrapdoor,
                                              creatureHazard, creatureWanderer};
// A pointer's facing: right.
constexpr int defaultFacing = dirRight;
// How long a trapdoor stays open and shut, and a snapper's frame time (ms).
constexpr int defaultTrapdoorOpen = 2000;
constexpr int defaultTrapdoorShut = 2000;
constexpr int defaultSnapperFrame = 125;

// The action's third parameter: a changer's colour, a bonus's kind.
void setActionDefaults(tazione& action) {
    action.par[2] = 0;
    if (action.tipo == actionPlaceColourChanger) action.par[2] = colourRed;
    if (action.tipo == actionPlaceBonus) action.par[2] = bonusBridge;
}

// Millisecond settings: their step and bounds.
struct MsRule {
    int step;
    int low;
    int high;
};
constexpr MsRule intervalRule = {spawnIntervalStep, minSpawnInterval, maxSpawnInterval};
constexpr MsRule turnRule = {500, 0, 10000};
constexpr MsRule trapdoorRule = {250, 250, 20000};
constexpr MsRule snapRule = {25, 25, 1000};
// A hazard's looks: spikes, fire, acid.
constexpr int firstHazardLook = 6;
constexpr int lastHazardLook = 8;

// Clamped first, so a value from a file far outside never overflows.
int steppedMs(int value, int delta, const MsRule& rule) {
    return std::clamp(std::clamp(value, rule.low, rule.high) + delta * rule.step, rule.low,
                      rule.high);
}

template <std::size_t N>
int nextIn(const std::array<int, N>& values, int current) {
    const auto at = std::find(values.begin(), values.end(), current);
    if (at == values.end() || at + 1 == values.end()) return values.front();
    return *(at + 1);
}

// One step through low..high, round the ends. A value from a file outside
// the range starts again at low (and never overflows when stepped).
int wrap(int value, int delta, int low, int high) {
    if (value < low || value > high) return low;
    const int next = value + delta;
    if (next < low) return high;
    if (next > high) return low;
    return next;
}

Change setTile(const EditLevel& level, int x, int y, int layer, int frame) {
    return cellChange(level, x, y, layer, frame);
}

void newCreature(EditEntity& e, int kind) {
    e.par1 = kind;
    if (kind == creaturePointer) e.par2 = defaultFacing;
    if (kind == creatureHazard) e.par2 = firstHazardLook;
    if (kind == creatureSnapper) e.par3 = defaultSnapperFrame;
    if (kind == creatureTrapdoor) {
        e.par2 = defaultTrapdoorOpen;
        e.par3 = defaultTrapdoorShut;
    }
}

}  // namespace

std::string toolKey(Tool tool) {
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
            state.bonusKind = wrap(state.bonusKind, 1, 1, bonusKindCount);
            break;
        default:
            break;
    }
}

EditEntity newObject(const ToolState& state, int x, int y) {
    EditEntity e;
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
            tazione action;
            action.tipo = actionBridge;
            action.par[0] = x + 1;
            action.par[1] = y;
            e.azioni.push_back(action);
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
            e.valore = state.bonusKind;
            break;
        default:
            break;
    }
    return e;
}

EditStep clickWithTool(const EditLevel& level, const ToolState& state, int x, int y) {
    if (!level.inside(x, y)) return {};
    const auto tile = [&](int layer, int frame) -> EditStep {
        if (!level.hasLayer(layer) || level.cell(x, y, layer).icona == frame) return {};
        return {setTile(level, x, y, layer, frame)};
    };
    switch (state.tool) {
        case Tool::Floor:
            return tile(floorLayer, state.floorFrame);
        case Tool::Upper:
            if (!level.hasLayer(upperLayer)) return {};
            return tile(upperLayer, level.cell(x, y, upperLayer).icona == state.upperFrame
                                        ? tileNoFloor
                                        : state.upperFrame);
        case Tool::Hole:
            return tile(floorLayer, tileNoFloor);
        default:
            break;
    }
    const EditEntity object = newObject(state, x, y);
    const int standing = level.entityAt(x, y);
    if (standing < 0) return {insertEntity(static_cast<int>(level.entities.size()), object)};
    if (level.entities[static_cast<std::size_t>(standing)] == object) return {};
    return {replaceEntity(level, standing, object)};
}

std::vector<Setting> settingsOf(const EditEntity& e) {
    switch (e.tipo) {
        case kindSpawner:
            return {Setting::Direction, Setting::Colour, Setting::Interval};
        case kindBase:
        case kindColourChanger:
            return {Setting::Colour};
        case kindTeleporter:
            return {Setting::Exit, Setting::ExitDirection};
        case kindCreature:
            switch (e.par1) {
                case creaturePointer:
                    return {Setting::CreatureKind, Setting::Facing, Setting::TurnMs};
                case creatureTrapdoor:
                    return {Setting::CreatureKind, Setting::OpenMs, Setting::ShutMs};
                case creatureSnapper:
                    return {Setting::CreatureKind, Setting::SnapMs};
                case creatureHazard:
                    return {Setting::CreatureKind, Setting::Look};
                default:
                    return {Setting::CreatureKind};
            }
        case kindBonus:
            return {Setting::BonusKind};
        case kindSwitch:
            return {Setting::Action, Setting::ActionCell};
        default:
            return {};
    }
}

bool pickedOnGrid(Setting setting) {
    return setting == Setting::Exit || setting == Setting::ActionCell;
}

EditEntity withPickedCell(const EditEntity& entity, Setting setting, int x, int y) {
    EditEntity e = entity;
    if (setting == Setting::Exit) {
        e.par1 = x;
        e.par2 = y;
    }
    if (setting == Setting::ActionCell) {
        if (e.azioni.empty()) {
            e.azioni.emplace_back();
            e.azioni.front().tipo = actionBridge;
        }
        e.azioni.front().par[0] = x;
        e.azioni.front().par[1] = y;
    }
    return e;
}

std::string settingKey(Setting setting) {
    switch (setting) {
        case Setting::Direction:
        case Setting::ExitDirection:
        case Setting::Facing:
            return "set_direction";
        case Setting::Colour:
            return "set_colour";
        case Setting::Interval:
            return "set_interval";
        case Setting::Exit:
            return "set_exit";
        case Setting::CreatureKind:
        case Setting::BonusKind:
            return "set_kind";
        case Setting::Action:
            return "set_action";
        case Setting::ActionCell:
            return "set_cell";
        case Setting::TurnMs:
            return "set_turn";
        case Setting::OpenMs:
            return "set_open";
        case Setting::ShutMs:
            return "set_shut";
        case Setting::SnapMs:
            return "set_snap";
        case Setting::Look:
            return "set_look";
    }
    return {};
}

std::string settingValue(const EditEntity& e, Setting setting, bool& isTextKey) {
    isTextKey = true;
    switch (setting) {
        case Setting::Direction:
            return "dir_" + std::to_string(e.par1);
        case Setting::ExitDirection:
            return "dir_" + std::to_string(e.par3);
        case Setting::Facing:
            return "dir_" + std::to_string(e.par2);
        case Setting::Colour:
            return "colour_" + std::to_string(e.tipo == kindSpawner ? e.par2 : e.par1);
        case Setting::CreatureKind:
            return "creature_" + std::to_string(e.par1);
        case Setting::Action:
            return "action_" + std::to_string(e.azioni.empty() ? 0 : e.azioni.front().tipo);
        case Setting::Look:
            return "look_" + std::to_string(e.par2);
        case Setting::TurnMs:
            if (e.valore == 0) return "still";
            break;
        default:
            break;
    }
    isTextKey = false;
    switch (setting) {
        case Setting::Interval:
            return std::to_string(e.par3) + " ms";
        case Setting::Exit:
            return std::to_string(e.par1) + "," + std::to_string(e.par2);
        case Setting::ActionCell:
            if (e.azioni.empty()) return "-";
            return std::to_string(e.azioni.front().par[0]) + "," +
                   std::to_string(e.azioni.front().par[1]);
        case Setting::BonusKind:
            return std::to_string(e.par1);
        case Setting::TurnMs:
        case Setting::SnapMs:
            return std::to_string(e.par3) + " ms";
        case Setting::OpenMs:
            return std::to_string(e.par2) + " ms";
        case Setting::ShutMs:
            return std::to_string(e.par3) + " ms";
        default:
            return {};
    }
}

EditEntity steppedSetting(const EditEntity& entity, Setting setting, int delta) {
    EditEntity e = entity;
    switch (setting) {
        case Setting::Direction:
            e.par1 = wrap(e.par1, delta, dirUp, dirRandom);
            break;
        case Setting::ExitDirection:
            e.par3 = wrap(e.par3, delta, dirUp, dirRandom);
            break;
        case Setting::Facing:
            e.par2 = wrap(e.par2, delta, dirUp, dirLeft);
            break;
        case Setting::Colour: {
            int& colour = e.tipo == kindSpawner ? e.par2 : e.par1;
            // A spawner's walkers have a colour; only a base may take any.
            const int lowest = e.tipo == kindBase ? colourWhite : colourBlue;
            colour = wrap(colour, delta, lowest, colourCount - 1);
            break;
        }
        case Setting::Interval:
            e.par3 = steppedMs(e.par3, delta, intervalRule);
            break;
        case Setting::Exit:
        case Setting::ActionCell:
            break;
        case Setting::TurnMs:
            // A pointer turns when its valore is 1, every par3 ms.
            e.par3 = steppedMs(e.valore == 0 ? 0 : e.par3, delta, turnRule);
            e.valore = e.par3 > 0 ? 1 : 0;
            break;
        case Setting::OpenMs:
            e.par2 = steppedMs(e.par2, delta, trapdoorRule);
            break;
        case Setting::ShutMs:
            e.par3 = steppedMs(e.par3, delta, trapdoorRule);
            break;
        case Setting::SnapMs:
            e.par3 = steppedMs(e.par3, delta, snapRule);
            break;
        case Setting::Look:
            e.par2 = wrap(e.par2, delta, firstHazardLook, lastHazardLook);
            break;
        case Setting::Action: {
            if (e.azioni.empty()) e.azioni.emplace_back();
            tazione& action = e.azioni.front();
            const int index =
                static_cast<int>(std::find(cellActions.begin(), cellActions.end(), action.tipo) -
                                 cellActions.begin());
            const int count = static_cast<int>(cellActions.size());
            action.tipo =
                cellActions[static_cast<std::size_t>(((index + delta) % count + count) % count)];
            setActionDefaults(action);
            break;
        }
        case Setting::CreatureKind: {
            const int index =
                static_cast<int>(std::find(creatureKinds.begin(), creatureKinds.end(), e.par1) -
                                 creatureKinds.begin());
            const int next = wrap(index, delta, 0, static_cast<int>(creatureKinds.size()) - 1);
            e.par2 = e.par3 = e.valore = 0;
            newCreature(e, creatureKinds[static_cast<std::size_t>(next)]);
            break;
        }
        case Setting::BonusKind:
            e.par1 = wrap(e.par1, delta, 1, bonusKindCount);
            e.valore = e.par1;
            break;
    }
    return e;
}
