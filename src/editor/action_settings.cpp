#include "editor/action_settings.h"

#include <algorithm>
#include <array>

#include "editor/setting_steps.h"
#include "editor/shown_values.h"
#include "level/level_codes.h"

namespace {

// Every code that does something, in the order clicks step through them
// (code 8 does nothing and is not offered).
constexpr std::array<int, 15> offeredCodes = {
    actionBridge,          actionRemoveFloor,  actionPlaceAccelerator, actionPlaceColourChanger,
    actionPlaceSnapper,    actionPlacePointer, actionPlaceTrapdoor,    actionLightsOn,
    actionDarkness,        actionHint,         actionPaintObjective,   actionGlyphSequence,
    actionPlaceTeleporter, actionPlaceBonus,   actionMoveBase};

// The parameters each code reads: P = (par[0], par[1]) is the cell it acts
// on (a hint's hand), par[2..4] as the switch rules read them.
constexpr int cellX = 0;
constexpr int cellY = 1;
constexpr int third = 2;       // colour, bite time, trapdoor time, hint, bonus, base, destination x
constexpr int fourth = 3;      // turning period, trapdoor's added time, destination y
constexpr int fifth = 4;       // a new teleporter's exit direction
constexpr int onceFlag = 0;    // lights on and off: 0 = once, then the switch is spent
constexpr int glyphCount = 0;  // the glyph sequence's length

// Parameter ranges; a creature's time of 0 means the game's own default.
constexpr StepRule biteRule = {25, 25, 1000};
constexpr StepRule turnRule = {500, 500, 10000};
constexpr StepRule trapdoorRule = {250, 250, 20000};
constexpr int defaultBiteMs = 125;
constexpr int defaultTurnMs = 2000;
// A trapdoor stays open, and then shut, for the sum of its two times; the
// game takes an added time of 0 as 1000.
constexpr int defaultTrapdoorMs = 2000;
constexpr int defaultTrapdoorMoreMs = 1000;
// helpText holds this many hints; hint 0 would show none.
constexpr int hintCount = 100;
// Bases are counted from 1 in their order in the level.
constexpr int maxBaseNumber = 20;
constexpr int defaultGlyphs = 3;

bool usesCell(int code) {
    return (code >= actionBridge && code <= actionPlaceTrapdoor) || code == actionHint ||
           code == actionPlaceTeleporter || code == actionPlaceBonus || code == actionMoveBase;
}

// The game turns a creature time of 0 into its default: show and step that.
int effective(int value, int whenZero) { return value == 0 ? whenZero : value; }

// The usual parameters of a code, the cell kept.
void setDefaults(tazione& action) {
    action.par[third] = action.par[fourth] = action.par[fifth] = 0;
    switch (action.tipo) {
        case actionPlaceColourChanger:
            action.par[third] = colourRed;
            break;
        case actionPlaceSnapper:
            action.par[third] = defaultBiteMs;
            break;
        case actionPlacePointer:
            action.par[fourth] = defaultTurnMs;
            break;
        case actionPlaceTrapdoor:
            action.par[third] = defaultTrapdoorMs;
            action.par[fourth] = defaultTrapdoorMoreMs;
            break;
        case actionHint:
            action.par[third] = 1;
            break;
        case actionPlaceTeleporter:
            // Until its destination is picked, walkers come out where they went in.
            action.par[third] = action.par[cellX];
            action.par[fourth] = action.par[cellY];
            action.par[fifth] = dirRandom;
            break;
        case actionPlaceBonus:
            action.par[third] = bonusBridge;
            break;
        case actionMoveBase:
            action.par[third] = 1;
            break;
        case actionGlyphSequence:
            action.par[glyphCount] = defaultGlyphs;
            break;
        default:
            break;
    }
}

}  // namespace

std::vector<Setting> actionSettings(int code) {
    switch (code) {
        case actionBridge:
        case actionRemoveFloor:
        case actionPlaceAccelerator:
            return {Setting::ActionCell};
        case actionPlaceColourChanger:
            return {Setting::ActionCell, Setting::ActionColour};
        case actionPlaceSnapper:
            return {Setting::ActionCell, Setting::ActionBiteMs};
        case actionPlacePointer:
            return {Setting::ActionCell, Setting::ActionTurnMs};
        case actionPlaceTrapdoor:
            return {Setting::ActionCell, Setting::ActionTrapdoorMs, Setting::ActionTrapdoorMoreMs};
        case actionLightsOn:
        case actionDarkness:
            return {Setting::ActionOnce};
        case actionHint:
            return {Setting::HintNumber, Setting::HandCell};
        case actionGlyphSequence:
            return {Setting::GlyphCount};
        case actionPlaceTeleporter:
            return {Setting::ActionCell, Setting::Destination, Setting::ActionExit};
        case actionPlaceBonus:
            return {Setting::ActionCell, Setting::ActionBonus};
        case actionMoveBase:
            return {Setting::BaseNumber, Setting::ActionCell};
        default:
            return {};
    }
}

bool isActionSetting(Setting setting) {
    switch (setting) {
        case Setting::Action:
        case Setting::ActionCell:
        case Setting::HandCell:
        case Setting::Destination:
        case Setting::ActionColour:
        case Setting::ActionBiteMs:
        case Setting::ActionTurnMs:
        case Setting::ActionTrapdoorMs:
        case Setting::ActionTrapdoorMoreMs:
        case Setting::ActionOnce:
        case Setting::HintNumber:
        case Setting::GlyphCount:
        case Setting::ActionExit:
        case Setting::ActionBonus:
        case Setting::BaseNumber:
            return true;
        default:
            return false;
    }
}

tazione newAction(int switchX, int switchY) {
    tazione action;
    action.tipo = actionBridge;
    action.par[cellX] = switchX + 1;
    action.par[cellY] = switchY;
    return action;
}

tazione withStepCode(const tazione& action, int delta, int switchX, int switchY) {
    tazione changed = action;
    const auto at = std::find(offeredCodes.begin(), offeredCodes.end(), action.tipo);
    const int count = static_cast<int>(offeredCodes.size());
    // A code the editor does not offer (0, 8, a damaged one) starts at the first.
    const int index = at == offeredCodes.end()
                          ? 0
                          : wrap(static_cast<int>(at - offeredCodes.begin()), delta, 0, count - 1);
    changed.tipo = offeredCodes[static_cast<std::size_t>(index)];
    if (!usesCell(action.tipo) && usesCell(changed.tipo)) {
        changed.par[cellX] = switchX + 1;
        changed.par[cellY] = switchY;
    }
    if (!usesCell(changed.tipo)) changed.par[cellX] = changed.par[cellY] = 0;
    setDefaults(changed);
    return changed;
}

std::string actionValue(const tazione& action, Setting setting, bool& isTextKey) {
    const auto& p = action.par;
    isTextKey = true;
    switch (setting) {
        case Setting::Action:
            return "action_" + std::to_string(action.tipo);
        case Setting::ActionColour:
            return "colour_" + std::to_string(p[third]);
        case Setting::ActionExit:
            return "dir_" + std::to_string(p[fifth]);
        case Setting::ActionOnce:
            return p[onceFlag] == 0 ? "yes" : "no";
        default:
            break;
    }
    isTextKey = false;
    switch (setting) {
        case Setting::ActionCell:
        case Setting::HandCell:
            return cellName(p[cellX], p[cellY]);
        case Setting::Destination:
            return cellName(p[third], p[fourth]);
        case Setting::ActionBiteMs:
            return secondsText(effective(p[third], defaultBiteMs));
        case Setting::ActionTurnMs:
            return secondsText(effective(p[fourth], defaultTurnMs));
        case Setting::ActionTrapdoorMs:
            return secondsText(p[third]);
        case Setting::ActionTrapdoorMoreMs:
            return secondsText(effective(p[fourth], defaultTrapdoorMoreMs));
        case Setting::HintNumber:
        case Setting::ActionBonus:
        case Setting::BaseNumber:
            return std::to_string(p[third]);
        case Setting::GlyphCount:
            return std::to_string(p[glyphCount]);
        default:
            return {};
    }
}

tazione steppedAction(const tazione& action, Setting setting, int delta) {
    tazione a = action;
    auto& p = a.par;
    switch (setting) {
        case Setting::ActionColour:
            p[third] = wrap(p[third], delta, colourBlue, colourCount - 1);
            break;
        case Setting::ActionBiteMs:
            p[third] = steppedWithin(effective(p[third], defaultBiteMs), delta, biteRule);
            break;
        case Setting::ActionTurnMs:
            p[fourth] = steppedWithin(effective(p[fourth], defaultTurnMs), delta, turnRule);
            break;
        case Setting::ActionTrapdoorMs:
            p[third] = steppedWithin(p[third], delta, trapdoorRule);
            break;
        case Setting::ActionTrapdoorMoreMs:
            p[fourth] =
                steppedWithin(effective(p[fourth], defaultTrapdoorMoreMs), delta, trapdoorRule);
            break;
        case Setting::ActionOnce:
            p[onceFlag] = p[onceFlag] == 0 ? 1 : 0;
            break;
        case Setting::HintNumber:
            p[third] = wrap(p[third], delta, 1, hintCount);
            break;
        case Setting::GlyphCount:
            p[glyphCount] = wrap(p[glyphCount], delta, 1, maxGlyphs);
            break;
        case Setting::ActionExit:
            p[fifth] = wrap(p[fifth], delta, dirUp, dirRandom);
            break;
        case Setting::ActionBonus:
            p[third] = wrap(p[third], delta, 1, bonusKindCount);
            break;
        case Setting::BaseNumber:
            p[third] = wrap(p[third], delta, 1, maxBaseNumber);
            break;
        default:
            break;
    }
    return a;
}

tazione withPickedActionCell(const tazione& action, Setting setting, int x, int y) {
    tazione a = action;
    if (setting == Setting::Destination) {
        a.par[third] = x;
        a.par[fourth] = y;
    } else {
        a.par[cellX] = x;
        a.par[cellY] = y;
    }
    return a;
}
