// Items and teleporters made from a template: a level-file record, a switch
// action or the random item drop.
#include <string>

#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "play/entity_creators.h"
#include "play/entity_order.h"
#include "play/level_objects.h"
#include "shell/game_log.h"
#include "shell/game_state.h"

namespace {

constexpr int itemFrameMs = 125;
constexpr int acceleratorLastFrame = 8;
constexpr int changerFirstFrame = 16;  // imgPlayer2: + colour * 8
constexpr int changerFrames = 8;
constexpr int bonusSparkleFirst = 24;

bool isItemKind(int tipo) {
    return tipo == kindTeleporter || tipo == kindAccelerator || tipo == kindColourChanger ||
           tipo == kindCreature || tipo == kindBonus;
}

// A colour outside the table would draw someone else's frames and hand
// walkers a colour without a goal; such a changer stays but changes nobody.
void setupColourChanger(tentity& changer) {
    int colour = changer.par1;
    if (colour < 0 || colour >= colourCount) {
        logLine("Item warning: colour changer at (" + std::to_string(changer.x) + ", " +
                std::to_string(changer.y) + ") has unknown colour " + std::to_string(colour));
        colour = colourWhite;
        changer.status = statusFinished;
    }
    // Each colour owns eight consecutive frames: colour 2 starts at 2 * 8 + 16 = 32 and its range
    // ends at 39.
    changer.icona = colour * changerFrames + changerFirstFrame;
    changer.iconaMin = changer.icona;
    changer.iconaMax = changer.icona + changerFrames - 1;
}

// A bonus shows one still picture: valore picks it, and equal iconaMin and iconaMax leave no range
// to animate. The record's par1 and par3 do not survive, since both are overwritten here.
void setupBonus(tentity& bonus, int now) {
    bonus.par1 = bonus.valore;
    bonus.icona = bonus.valore;
    bonus.iconaMax = bonus.valore;
    bonus.iconaMin = bonus.valore;
    bonus.timer = now;
    bonus.duration = durationPermanent;
    bonus.par3 = bonusSparkleFirst;
}

}  // namespace

bool isMapCell(int x, int y) { return levelMap.contains(x, y, 0); }

int isOffFloor(int x, int y, int dx, int dy) {
    // Summed in 64 bits, so an extreme coordinate plus its offset cannot overflow. The bounds are
    // tested before the casts back to int, and the tile is read only once the cell is known to be
    // on the grid.
    long long cx = static_cast<long long>(x) + dx;
    long long cy = static_cast<long long>(y) + dy;
    if (cx < 0 || cy < 0 || cx >= levelMap.width() || cy >= levelMap.height()) return 1;
    if (!isMapCell(static_cast<int>(cx), static_cast<int>(cy))) return 1;
    return levelMap.at(static_cast<int>(cx), static_cast<int>(cy), 0).icona == tileNoFloor ? 1 : 0;
}

EntityPtr newEntityAt(int x, int y, int tipo, int p1, int p2, int p3) {
    auto entity = std::make_shared<tentity>();
    entity->status = statusActive;
    entity->x = x;
    entity->y = y;
    entity->xpixel = static_cast<float>(cellSpriteOrigin(x));
    entity->ypixel = static_cast<float>(cellSpriteOrigin(y));
    entity->tipo = tipo;
    entity->par1 = p1;
    entity->par2 = p2;
    entity->par3 = p3;
    entity->speed = 1;
    entity->moveTimer = platform::millisecs();
    entity->moveDuration = baseMoveDuration;
    return entity;
}

void removePlacedCommandsOn(int x, int y) {
    // Loops over a separate vector, because unlinkEntity changes the list while the loop is still
    // running.
    for (const EntityPtr& command : placedCommandList.toVector()) {
        if (command->x == x && command->y == y) unlinkEntity(command, placedCommandList);
    }
}

// Builds a new entity from the template's cell, parameters and valore; the template itself is not
// linked anywhere. A kind that is not an item returns nullptr before anything is created, so
// callers must be ready for that.
EntityPtr setupItem(int tipo, const tentity& record) {
    if (!isItemKind(tipo)) {
        logLine("Item warning: kind " + std::to_string(tipo) + " is not an item, skipped");
        return nullptr;
    }
    int now = platform::millisecs();
    EntityPtr item = newEntityAt(record.x, record.y, tipo, record.par1, record.par2, record.par3);
    item->valore = record.valore;
    item->iconaDuration = itemFrameMs;
    item->iconaTimer = now;
    // The kind's set-up has to follow newEntityAt, as it overrides the common start: a changer
    // with an unknown colour, for example, turns statusActive into statusFinished.
    switch (tipo) {
        case kindTeleporter:
            setupTeleporterFrames(*item);
            break;
        case kindAccelerator:
            item->icona = 0;
            item->iconaMin = 0;
            item->iconaMax = acceleratorLastFrame;
            break;
        case kindColourChanger:
            setupColourChanger(*item);
            break;
        case kindCreature:
            setupCreature(*item);
            break;
        case kindBonus:
            setupBonus(*item, now);
            break;
        default:
            break;
    }
    insertChained(item);
    // Teleporters have a list of their own; the other item kinds share itemList. my_link keeps the
    // entity's place in whichever list took it.
    item->my_link =
        tipo == kindTeleporter ? teleporterList.pushBack(item) : itemList.pushBack(item);
    removePlacedCommandsOn(item->x, item->y);
    return item;
}
