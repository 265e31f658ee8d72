/*
 * Decides which entity records and switch actions fit the map now in levelMap, so the loader must
 * install the map before it asks. A bad record is reported with a reason and skipped by the
 * loader, while a bad action is only blanked and its switch kept.
 */
#include "level/level_record_checks.h"

#include "level/level_codes.h"
#include "level/level_model.h"
#include "level/level_settings.h"

namespace {

// Layer 0 stands for the whole map; an empty grid has no cell, so every position is then off the
// map.
bool onMap(int x, int y) { return levelMap.contains(x, y, 0); }
bool isColour(int colour) { return colour >= 0 && colour < colourCount; }

// Drifters place themselves above the top row, wherever the record says.
// A level's settings point the hint's hand wherever they like; the hint
// scroll keeps the hand on the screen.
bool needsCell(const tentity& record) {
    if (record.tipo == kindLevelSettings) return false;
    return !(record.tipo == kindCreature && record.par1 == creatureDrifter);
}

constexpr int helpTextCount = 100;
// Glyph rows longer than this would not fit on any screen.
constexpr int maxSequenceLength = 100;

bool actionSafe(const tazione& action) {
    const auto& p = action.par;
    switch (action.tipo) {
        case actionBridge:
        case actionRemoveFloor:
        case actionPlaceAccelerator:
        case actionPlaceSnapper:
        case actionPlacePointer:
        case actionPlaceTrapdoor:
        case actionPlaceBonus:
        case actionMoveBase:
            return onMap(p[0], p[1]);
        case actionPlaceColourChanger:
            return onMap(p[0], p[1]) && isColour(p[2]);
        case actionPlaceTeleporter:
            // Both ends must exist: the cell that gets the teleporter and the cell it leads to.
            return onMap(p[0], p[1]) && onMap(p[2], p[3]);
        case actionHint:
            return p[2] <= helpTextCount;
        case actionGlyphSequence:
            return p[0] >= 0 && p[0] <= maxSequenceLength;
        default:
            return true;
    }
}

}  // namespace

std::string recordProblem(const tentity& r) {
    if (needsCell(r) && !onMap(r.x, r.y)) return "off the map";
    switch (r.tipo) {
        case kindSpawner: {
            // The loader turns direction 0 into random only after this check, so 0 is read as 5
            // here and passes, while -1 and 6 are refused.
            const int direction = r.par1 == dirNone ? dirRandom : r.par1;
            if (direction < dirUp || direction > dirRandom) return "bad direction";
            return isColour(r.par2) ? "" : "bad colour";
        }
        case kindBase:
            return isColour(r.par1) ? "" : "bad colour";
        case kindTeleporter:
            return onMap(r.par1, r.par2) ? "" : "destination off the map";
        case kindColourChanger:
            return isColour(r.par1) ? "" : "bad colour";
        case kindCreature:
            // Only a pointer has its par2 checked as a direction, and 0 is allowed as it stands;
            // other creatures pass with any par2.
            if (r.par1 == creaturePointer && (r.par2 < dirNone || r.par2 > dirRandom)) {
                return "bad direction";
            }
            return "";
        default:
            return "";
    }
}

int emptyUnsafeActions(tentity& record) {
    int emptied = 0;
    for (tazione& action : record.azioni) {
        if (actionSafe(action)) continue;
        // The action stays in the list with code 0, so the ones after it keep their places and the
        // loop's iterators stay valid.
        action.tipo = 0;
        ++emptied;
    }
    return emptied;
}
