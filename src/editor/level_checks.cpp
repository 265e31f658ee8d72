#include "editor/level_checks.h"

#include <algorithm>

#include "level/level_codes.h"
#include "level/level_settings.h"

namespace {

// Drifters are put above the top row by the game itself.
bool standsOnCell(const EditEntity& entity) {
    return !(entity.tipo == kindCreature && entity.par1 == creatureDrifter);
}

bool hasFloor(const EditLevel& level, int x, int y) {
    return level.hasLayer(floorLayer) && level.cell(x, y, floorLayer).icona != tileNoFloor;
}

bool placesChanger(const EditEntity& e) {
    if (e.tipo == kindColourChanger) return true;
    return e.tipo == kindSwitch &&
           std::any_of(e.azioni.begin(), e.azioni.end(), [](const tazione& action) {
               return action.tipo == actionPlaceColourChanger;
           });
}

// A base of colour 0 takes walkers of every colour; a colour changer (or a
// switch that puts one down) may lead a walker to a base of another colour,
// so then any base will do.
bool colourReachesBase(const EditLevel& level, int colour) {
    const bool changer = std::any_of(level.entities.begin(), level.entities.end(), placesChanger);
    return std::any_of(level.entities.begin(), level.entities.end(), [&](const EditEntity& e) {
        return e.tipo == kindBase && (changer || e.par1 == colourWhite || e.par1 == colour);
    });
}

// Actions whose first two parameters are a cell of the map.
bool actionTargetsCell(int code) {
    return code == actionBridge || code == actionRemoveFloor || code == actionPlaceAccelerator ||
           code == actionPlaceColourChanger || code == actionPlaceSnapper ||
           code == actionPlacePointer || code == actionPlaceTrapdoor || code == actionHint ||
           code == actionPlaceTeleporter || code == actionPlaceBonus || code == actionMoveBase;
}

void checkEntity(const EditLevel& level, const EditEntity& e, std::vector<LevelProblem>& out) {
    // The level's settings are no object; the game keeps their hand on screen.
    if (e.tipo == kindLevelSettings) return;
    if (!level.inside(e.x, e.y)) {
        out.push_back({"check_outside", e.x, e.y});
        return;
    }
    if (standsOnCell(e) && !hasFloor(level, e.x, e.y)) out.push_back({"check_on_hole", e.x, e.y});
    if (e.tipo == kindSpawner && !colourReachesBase(level, e.par2)) {
        out.push_back({"check_no_base_for_colour", e.x, e.y});
    }
    if (e.tipo == kindTeleporter && !level.inside(e.par1, e.par2)) {
        out.push_back({"check_exit_outside", e.x, e.y});
    }
    if (e.tipo != kindSwitch) return;
    for (const tazione& action : e.azioni) {
        if (actionTargetsCell(action.tipo) && !level.inside(action.par[0], action.par[1])) {
            out.push_back({"check_action_outside", e.x, e.y});
        }
        // A teleporter the switch puts down sends walkers as one from the file does.
        if (action.tipo == actionPlaceTeleporter && !level.inside(action.par[2], action.par[3])) {
            out.push_back({"check_exit_outside", e.x, e.y});
        }
    }
}

}  // namespace

std::vector<LevelProblem> checkLevel(const EditLevel& level) {
    std::vector<LevelProblem> problems;
    const auto has = [&level](int kind) {
        return std::any_of(level.entities.begin(), level.entities.end(),
                           [kind](const EditEntity& e) { return e.tipo == kind; });
    };
    if (!has(kindSpawner)) problems.push_back({"check_no_spawner", -1, -1});
    if (!has(kindBase)) problems.push_back({"check_no_base", -1, -1});
    for (const EditEntity& entity : level.entities) checkEntity(level, entity, problems);
    return problems;
}
