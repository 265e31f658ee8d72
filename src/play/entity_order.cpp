/*
 * Places entities in the drawing order through shared cursors, lastInsertLink and lastBaseLink,
 * and takes them out again. Inserting stores the node in ogg_link, which removal needs later,
 * while my_link must already hold the node in the kind list. A cursor may outlive its node, so
 * inserts check that it is still listed.
 */
#include "play/entity_order.h"

#include "effects/particle_styles.h"
#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/play_state.h"
#include "shell/game_log.h"

EntityLink appendEntity(const EntityPtr& entity) {
    entity->ogg_link = entityList.pushBack(entity);
    return entity->ogg_link;
}

EntityLink insertChained(const EntityPtr& entity) {
    EntityLink node;
    if (entityList.contains(lastInsertLink)) {
        node = entityList.insertAfter(lastInsertLink, entity);
    } else if (entityList.contains(lastBaseLink)) {
        node = entityList.insertAfter(lastBaseLink, entity);
    } else {
        node = entityList.pushBack(entity);
    }
    lastInsertLink = node;
    entity->ogg_link = node;
    return node;
}

// With base B followed by A, a new teleporter T gives B, T, A, and the next chained entity goes
// between T and A.
EntityLink insertAfterLastBase(const EntityPtr& entity) {
    EntityLink node = entityList.contains(lastBaseLink)
                          ? entityList.insertAfter(lastBaseLink, entity)
                          : entityList.pushBack(entity);
    lastInsertLink = node;
    entity->ogg_link = node;
    return node;
}

void unlinkEntity(const EntityPtr& entity, EntityList& kindList) {
    // Held here: the lists may hold the last references to the entity.
    EntityPtr keep = entity;
    kindList.remove(keep->my_link);
    keep->my_link = nullptr;
    entityList.remove(keep->ogg_link);
    keep->ogg_link = nullptr;
}

void removeWalker(const EntityPtr& walker) { unlinkEntity(walker, walkerList); }

void removePlacedCommand(const EntityPtr& command) {
    logLine("è un comando...");
    tparticle::CreateEmitter(psDustTrail, static_cast<float>(cellCentre(command->x)),
                             static_cast<float>(cellCentre(command->y)), 15, 125, 0, 0);
    if (command->duration > 0) {
        // This must come before unlinkEntity, which clears ogg_link and with it the way to the
        // previous node.
        lastInsertLink = entityList.previous(command->ogg_link);
        if (lastCommandTimed == 0) lastInsertLink = lastPermanentLink;
    }
    unlinkEntity(command, placedCommandList);
}

void sortEntityLists() {
    sortEntities(entityList);
    sortEntities(walkerList);
}
