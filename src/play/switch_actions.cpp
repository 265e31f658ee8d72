// The sixteen scripted actions of switches. Cells and numbers come straight
// from the level file, so each action checks what it uses before acting.
#include "play/switch_actions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/creatures.h"
#include "play/entity_creators.h"
#include "play/goals.h"
#include "play/level_objects.h"
#include "play/play_state.h"
#include "shell/game_log.h"
#include "shell/game_state.h"
#include "shell/text_numbers.h"

namespace {

constexpr int paintTexts[] = {textNewTask, textAsWellAsHome, textPaintOver, textPaintEverySquare};
constexpr int glyphTexts[] = {textNewTask, textAsWellAsHome, textGlyphsLead, textGlyphsInOrder};
constexpr int messageBoxLeft = 120;
constexpr int messageBoxTop = 120;

// This pair takes precedence; the standard pair below is used only while the matching one here is
// empty.
HintScrollFn hintScroll;
MessageBoxFn messageBox;
HintScrollFn standardHintScroll;
MessageBoxFn standardMessageBox;

// What runSwitchAction does afterwards: kept leaves the action as it is, usedUp clears its tipo,
// and spent clears it and finishes the switch as well.
enum class Outcome { kept, usedUp, spent };

struct Cell {
    int x;
    int y;
};

// The result is unchecked level data, so test it with isMapCell before using it as an index. Not
// every action keeps a cell here: the glyph sequence reads par[0] as a count.
Cell target(const tazione& action) { return {action.par[0], action.par[1]}; }

void smokeAt(Cell p, int number) {
    tparticle::CreateEmitter(psSmokeCloud, static_cast<float>(cellCentre(p.x)),
                             static_cast<float>(cellCentre(p.y)), number, 125, 0, 0);
}

// An action that cannot mean anything here; used up so it is logged once.
Outcome refuse(const tazione& action, const tentity& entitySwitch, const std::string& why) {
    logLine("Switch warning: action " + std::to_string(action.tipo) + " of the switch at (" +
            std::to_string(entitySwitch.x) + ", " + std::to_string(entitySwitch.y) + ") " + why +
            ", ignored");
    return Outcome::usedUp;
}

void setItem(int tipo, Cell p, int p1, int p2, int p3) {
    EntityPtr made = newEntityAt(p.x, p.y, tipo, p1, p2, p3);
    // A bonus carries its kind in valore, which is filled in before setupItem receives the entity,
    // as randomItemDrop also does.
    if (tipo == kindBonus) made->valore = p1;
    setupItem(tipo, *made);
}

void showLines(const int (&texts)[4]) {
    std::vector<std::string> lines;
    for (int n : texts) lines.push_back(langText[n]);
    // With neither box installed the text is dropped, and the action that asked for it still takes
    // effect.
    if (messageBox) {
        messageBox(messageBoxLeft, messageBoxTop, lines);
    } else if (standardMessageBox) {
        standardMessageBox(messageBoxLeft, messageBoxTop, lines);
    }
}

void showHint(const tazione& action) {
    // Hints are numbered from 1, so par[2] = 1 shows helpText[0]. Zero, a negative number or one
    // past the end shows nothing, yet the switch is still spent.
    int number = action.par[2];
    if (number <= 0 || number > static_cast<int>(helpText.size())) return;
    showHintAtCell(helpText[number - 1], action.par[0], action.par[1]);
}

// Bases are numbered from 1 in list order; a number past the list moves none.
void moveBase(int number, Cell p) {
    int counted = 0;
    for (const EntityPtr& base : baseList) {
        // With three bases, number 2 skips the first and moves the second; 0 or a negative number
        // never matches.
        if (++counted != number) continue;
        // The first smoke must come before x and y are overwritten, or the cell being left would
        // not be marked.
        smokeAt({base->x, base->y}, 11);
        smokeAt(p, 11);
        base->x = p.x;
        base->y = p.y;
        // Arrows already lying on the new cell are taken away. Only the coordinates of the base
        // change, so it keeps its place in baseList and therefore its number for later moves.
        removePlacedCommandsOn(p.x, p.y);
        return;
    }
}

Outcome placeObject(tazione& action, const tentity& entitySwitch) {
    const auto& p = action.par;
    Cell cell = target(action);
    // One check serves all the cases below, so a new case need only test its own further
    // parameters.
    if (!isMapCell(cell.x, cell.y))
        return refuse(action, entitySwitch, "targets a cell off the map");
    switch (action.tipo) {
        case actionPlaceColourChanger:
            if (p[2] < 0 || p[2] >= colourCount)
                return refuse(action, entitySwitch, "has no such colour");
            smokeAt(cell, 15);
            setItem(kindColourChanger, cell, p[2], 0, 0);
            return Outcome::usedUp;
        case actionPlaceAccelerator:
            smokeAt(cell, 15);
            setItem(kindAccelerator, cell, 0, 0, 0);
            return Outcome::usedUp;
        case actionPlaceSnapper:
            smokeAt(cell, 15);
            // The snapper hands over p[3] before p[2], while the trapdoor below keeps them in
            // order and the pointer uses p[3] alone.
            setItem(kindCreature, cell, creatureSnapper, p[3], p[2]);
            return Outcome::usedUp;
        case actionPlacePointer:
            smokeAt(cell, 15);
            setItem(kindCreature, cell, creaturePointer, 0, p[3]);
            return Outcome::usedUp;
        case actionPlaceTrapdoor:
            smokeAt(cell, 15);
            setItem(kindCreature, cell, creatureTrapdoor, p[2], p[3]);
            return Outcome::usedUp;
        case actionPlaceTeleporter:
            // A teleporter names two cells, its own and its exit. Both are checked before the
            // smoke, so a refused one leaves no trace on the field.
            if (!isMapCell(p[2], p[3]))
                return refuse(action, entitySwitch, "sends to a cell off the map");
            smokeAt(cell, 15);
            setItem(kindTeleporter, cell, p[2], p[3], p[4]);
            return Outcome::usedUp;
        case actionPlaceBonus:
            if (p[2] < 1 || p[2] > bonusKindCount)
                return refuse(action, entitySwitch, "has no such bonus");
            smokeAt(cell, 15);
            setItem(kindBonus, cell, p[2], 0, 0);
            // Unlike the other placements, a bonus finishes the switch too.
            return Outcome::spent;
        default:
            return Outcome::kept;
    }
}

Outcome changeFloor(const tazione& action, const tentity& entitySwitch) {
    Cell cell = target(action);
    if (!isMapCell(cell.x, cell.y))
        return refuse(action, entitySwitch, "targets a cell off the map");
    tmappa& floor = levelMap.at(cell.x, cell.y, 0);
    if (action.tipo == actionRemoveFloor) {
        floor.icona = tileNoFloor;
        smokeAt(cell, 15);
    } else if (floor.icona != tileBridge) {
        // A cell that is already a bridge is left alone, without a second puff of smoke.
        floor.icona = tileBridge;
        smokeAt(cell, 15);
    }
    // Floor changes are kept, so the same switch can build or remove the floor again when its
    // action is next run.
    return Outcome::kept;
}

Outcome startGlyphSequence(const tazione& action, const tentity& entitySwitch) {
    // Zero is accepted: the sequence then starts with no glyphs, and drawGlyphRow draws an empty
    // row.
    if (action.par[0] < 0) return refuse(action, entitySwitch, "asks for a negative glyph count");
    sequenceMode = 1;
    sequenceLength = action.par[0];
    sequenceDone = 0;
    sequenceProgress = 0;
    showLines(glyphTexts);
    return Outcome::spent;
}

Outcome run(tazione& action, tentity& entitySwitch) {
    switch (action.tipo) {
        case actionBridge:
        case actionRemoveFloor:
            return changeFloor(action, entitySwitch);
        case actionLightsOn:
        case actionDarkness:
            darknessOn = action.tipo == actionDarkness ? 1 : 0;
            // A par[0] of 0 makes the light change a single use that finishes the switch; any
            // other value lets it run again.
            return action.par[0] == 0 ? Outcome::spent : Outcome::kept;
        case actionHint:
            showHint(action);
            return Outcome::spent;
        case actionPaintObjective:
            paintMode = 1;
            // Counting starts afresh here, so squares painted before the task was given do not
            // count towards it.
            paintedCount = 0;
            showLines(paintTexts);
            return Outcome::spent;
        case actionGlyphSequence:
            return startGlyphSequence(action, entitySwitch);
        case actionMoveBase: {
            Cell cell = target(action);
            if (isMapCell(cell.x, cell.y)) {
                moveBase(action.par[2], cell);
            } else {
                // The outcome of refuse is not used here: the switch is spent whether or not the
                // base could move.
                refuse(action, entitySwitch, "targets a cell off the map");
            }
            return Outcome::spent;
        }
        default:
            return placeObject(action, entitySwitch);
    }
}

}  // namespace

void showHintAtCell(const std::string& text, int cellX, int cellY) {
    // A file may name any cell; the hand stays over the map (and the pixel
    // position within range).
    cellX = std::clamp(cellX, 0, std::max(mapWidth - 1, 0));
    // std::clamp needs an upper bound no lower than the lower one. On an empty map mapHeight - 1
    // is -1, so std::max raises it to 0.
    cellY = std::clamp(cellY, 0, std::max(mapHeight - 1, 0));
    // The hand points at the cell on screen, wherever the view is.
    int x = cellX * cellPixels + scrollX;
    int y = cellY * cellPixels + scrollY;
    if (hintScroll) {
        hintScroll(text, x, y);
    } else if (standardHintScroll) {
        standardHintScroll(text, x, y);
    }
}

// Passing nullptr for both, as resetPlayLayer does, hands the texts back to the standard modals.
void setSwitchModals(HintScrollFn hint, MessageBoxFn message) {
    hintScroll = std::move(hint);
    messageBox = std::move(message);
}

void setStandardSwitchModals(HintScrollFn hint, MessageBoxFn message) {
    standardHintScroll = std::move(hint);
    standardMessageBox = std::move(message);
}

// The action is changed in place, so pass the one the switch stores; with a copy, a used-up action
// would come back at the next run.
void runSwitchAction(tazione& action, tentity& entitySwitch) {
    Outcome outcome = run(action, entitySwitch);
    if (outcome == Outcome::kept) return;
    action.tipo = 0;
    if (outcome == Outcome::spent) entitySwitch.status = statusFinished;
}
