#include "play/play_update.h"

#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/draw.h"
#include "play/entity_order.h"
#include "play/entity_steps.h"
#include "play/mass_action.h"
#include "play/play_state.h"

namespace {

void stepEntity(const EntityPtr& entity) {
    switch (entity->tipo) {
        case kindSpawner:
            stepSpawner(entity);
            break;
        case kindBase:
            stepBase(entity);
            break;
        case kindTeleporter:
            stepTeleporter(entity);
            break;
        case kindSwitch:
            stepSwitch(entity);
            break;
        case kindAccelerator:
            stepAccelerator(entity);
            break;
        case kindColourChanger:
            stepColourChanger(entity);
            break;
        case kindCreature:
            stepCreature(entity);
            break;
        case kindBonus:
            stepBonus(entity);
            break;
        case kindWalker:
            stepWalker(entity);
            break;
        case kindPlacedCommand:
            stepPlacedCommand(entity);
            break;
        default:
            break;
    }
}

bool onFloorlessCell(const tentity& walker) {
    return levelMap.contains(walker.x, walker.y, 0) &&
           levelMap.at(walker.x, walker.y, 0).icona == tileNoFloor;
}

// A walker that fell through a floorless cell ends its turn before the
// removal and stays listed, unseen, for one more frame. It is the only loss
// that happens while the walker still stands on a cell of the map without
// floor: every other way out (home, a creature, the edge) is removed at once.
void removeIfFinished(const EntityPtr& entity, bool wasActive) {
    if (entity->status != statusFinished) return;
    if (entity->tipo == kindPlacedCommand) {
        removePlacedCommand(entity);
    } else if (entity->tipo == kindWalker) {
        if (wasActive && onFloorlessCell(*entity)) return;
        removeWalker(entity);
    }
}

}  // namespace

void updatePlay() {
    platform::setColor(255, 255, 255);
    massAction = massActionNone;
    // The walk survives the steps below removing entities (skipped when not yet
    // reached) and releasing new ones (reached in this same pass).
    for (auto it = entityList.begin(); it != entityList.end(); ++it) {
        const EntityPtr entity = *it;
        const bool wasActive = entity->status > 0;
        stepEntity(entity);
        removeIfFinished(entity, wasActive);
    }
    if (massAction > massActionNone) runMassAction(massAction);
    massAction = massActionNone;
    sortEntityLists();
}
