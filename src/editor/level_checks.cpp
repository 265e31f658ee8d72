#include "editor/level_checks.h"

#include <algorithm>
#include <set>

#include "level/level_codes.h"
#include "level/level_settings.h"

namespace {

// Drifters are put above the top row by the game itself.
bool standsOnCell(const LevelRecord& entity) {
    return !(entity.tipo == kindCreature && entity.par1 == creatureDrifter);
}

bool hasFloor(const EditLevel& level, int x, int y) {
    return level.hasLayer(floorLayer) && level.cell(x, y, floorLayer).icona != tileNoFloor;
}

bool placesChanger(const LevelRecord& e) {
    if (e.tipo == kindColourChanger) return true;
    return e.tipo == kindSwitch &&
           std::any_of(e.azioni.begin(), e.azioni.end(), [](const tazione& action) {
               return action.tipo == actionPlaceColourChanger;
           });
}

// What the whole level offers walkers, gathered in one pass so that each
// object is then checked on its own: a base of colour 0 takes walkers of
// every colour; a colour changer (or a switch that puts one down) may lead
// a walker to a base of another colour, so then any base will do.
struct LevelSummary {
    bool spawner = false;
    bool changer = false;
    std::set<int> baseColours;  // as the file gives them
};

LevelSummary summaryOf(const EditLevel& level) {
    LevelSummary summary;
    for (const LevelRecord& e : level.entities) {
        if (e.tipo == kindSpawner) summary.spawner = true;
        if (placesChanger(e)) summary.changer = true;
        if (e.tipo == kindBase) summary.baseColours.insert(e.par1);
    }
    return summary;
}

bool colourReachesBase(const LevelSummary& summary, int colour) {
    if (summary.baseColours.empty()) return false;
    return summary.changer || summary.baseColours.count(colourWhite) > 0 ||
           summary.baseColours.count(colour) > 0;
}

// Actions whose first two parameters are a cell of the map.
bool actionTargetsCell(int code) {
    return code == actionBridge || code == actionRemoveFloor || code == actionPlaceAccelerator ||
           code == actionPlaceColourChanger || code == actionPlaceSnapper ||
           code == actionPlacePointer || code == actionPlaceTrapdoor || code == actionHint ||
           code == actionPlaceTeleporter || code == actionPlaceBonus || code == actionMoveBase;
}

void checkEntity(const EditLevel& level, const LevelSummary& summary, const LevelRecord& e,
                 std::vector<LevelProblem>& out) {
    // The level's settings are no object; the game keeps their hand on screen.
    if (e.tipo == kindLevelSettings) return;
    if (!level.inside(e.x, e.y)) {
        out.push_back({"check_outside", e.x, e.y});
        return;
    }
    if (standsOnCell(e) && !hasFloor(level, e.x, e.y)) out.push_back({"check_on_hole", e.x, e.y});
    if (e.tipo == kindSpawner && !colourReachesBase(summary, e.par2)) {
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
    const LevelSummary summary = summaryOf(level);
    if (!summary.spawner) problems.push_back({"check_no_spawner", -1, -1});
    if (summary.baseColours.empty()) problems.push_back({"check_no_base", -1, -1});
    for (const LevelRecord& entity : level.entities) checkEntity(level, summary, entity, problems);
    return problems;
}
