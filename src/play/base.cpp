// Bases: where walkers come home. A base of colour 0 takes every colour.
#include <string>

#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/colour_pieces.h"
#include "play/entity_creators.h"
#include "play/entity_steps.h"
#include "play/play_state.h"
#include "shell/game_state.h"

EntityPtr createBase(int x, int y, int colour) {
    auto base = std::make_shared<tentity>();
    base->tipo = kindBase;
    base->x = x;
    base->y = y;
    base->par1 = colour;
    base->ogg_link = entityList.pushBack(base);
    base->my_link = baseList.pushBack(base);
    lastBaseLink = base->ogg_link;
    if (colour < 0 || colour >= colourCount) {
        // No goal to open: the base stands there and takes in nobody.
        logLine("Map file warning: base at (" + std::to_string(x) + ", " + std::to_string(y) +
                ") has unknown colour " + std::to_string(colour) + ", takes in nobody");
        return base;
    }
    if (goals[colour].attivo == 0) {
        goals[colour].attivo = 1;
        activeGoalCount += 1;
    }
    return base;
}

void stepBase(const EntityPtr& base) {
    float x = static_cast<float>(cellCorner(base->x) + scrollX);
    float y = static_cast<float>(cellCorner(base->y) + scrollY);
    drawBasePiece(x, y, base->par1);
}
