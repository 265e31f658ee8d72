// What a centred walker meets on its cell, scanned in a fixed order:
// teleporters, placed commands, switches, items, bases. A scan starts only
// while the walker is still out; inside one scan every match acts, even
// after an earlier match has ended the walker.
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/play_state.h"
#include "play/walker.h"
#include "play/walker_contacts.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

bool standsOn(const tentity& e, int x, int y) { return e.x == x && e.y == y; }

void smokeDarkAt(float x, float y) { tparticle::CreateEmitter(psSmokeDark, x, y, 20, 125, 0, 0); }

// Exit codes 1..4 set the walker's course; 5 draws one of them; any other
// code keeps the course, but the walker still records it.
void teleport(const tentity& teleporter, tentity& walker) {
    playSound(sndTeleporter);
    int code = teleporter.par3;
    if (code == dirRandom) {
        code = shell::randomInt(dirUp, dirLeft);
        playSound(sndTeleporter);
    }
    if (code >= dirUp && code <= dirLeft) {
        walker.dx = dirDX[code];
        walker.dy = dirDY[code];
    }
    walker.par3 = code;
    int ox = walker.x;
    int oy = walker.y;
    walker.x = teleporter.par1;
    walker.y = teleporter.par2;
    walker.xpixel = cellPixel(walker.x, walkerSpriteInset);
    walker.ypixel = cellPixel(walker.y, walkerSpriteInset);
    smokeDarkAt(cellPixel(ox, cellCentreOffset), cellPixel(oy, cellCentreOffset));
    smokeDarkAt(cellPixel(walker.x, cellCentreOffset), cellPixel(walker.y, 2));
}

// Every teleporter on the cell where this check began fires, in list order,
// so two on one cell both act and the last one decides where the walker ends.
void meetTeleporters(tentity& walker) {
    int x = walker.x;
    int y = walker.y;
    for (const EntityPtr& teleporter : teleporterList) {
        if (standsOn(*teleporter, x, y)) teleport(*teleporter, walker);
    }
}

// Stacked commands all apply; the last in the list wins.
void meetPlacedCommands(tentity& walker) {
    for (const EntityPtr& command : placedCommandList) {
        if (command->status > 0 && standsOn(*command, walker.x, walker.y)) {
            turnWalker(walker, command->valore);
        }
    }
}

void meetSwitches(const EntityPtr& walker) {
    for (const EntityPtr& entitySwitch : switchList) {
        if (standsOn(*entitySwitch, walker->x, walker->y)) switchContact(entitySwitch, walker);
    }
}

void meetItems(const EntityPtr& walker) {
    for (const EntityPtr& item : itemList) {
        if (item->status == statusFinished || !standsOn(*item, walker->x, walker->y)) continue;
        switch (item->tipo) {
            case kindAccelerator:
                acceleratorContact(item, walker);
                break;
            case kindColourChanger:
                colourChangerContact(item, walker);
                break;
            case kindCreature:
                creatureContact(item, walker);
                break;
            case kindBonus:
                bonusContact(item, walker);
                break;
            default:
                break;
        }
    }
}

// A base of colour 0 credits every active goal; another colour credits its own.
void creditArrival(int baseColour) {
    if (baseColour != colourWhite) {
        goals[baseColour].valore += 1;
        return;
    }
    for (Tlimit& goal : goals) {
        if (goal.attivo == 1) goal.valore += 1;
    }
}

void arrive(const tentity& base, tentity& walker) {
    walkersInPlay -= 1;
    walkersArrived += 1;
    playSound(sndGo);
    walker.dead = 1;
    walker.status = statusFinished;
    tparticle::CreateEmitter(psArrivalFlash, cellPixel(walker.x, cellCentreOffset),
                             cellPixel(walker.y, cellCentreOffset), 12, 1, 0, 0);
    creditArrival(base.par1);
}

// A base of a colour outside the table takes in nobody.
bool takesIn(const tentity& base, const tentity& walker) {
    if (base.par1 == colourWhite) return true;
    return base.par1 == walker.valore && base.par1 > colourWhite && base.par1 < colourCount;
}

// Any base counts as reached for the walker cap, even one the walker only
// crosses because it is of another colour.
void meetBases(tentity& walker) {
    for (const EntityPtr& base : baseList) {
        if (!standsOn(*base, walker.x, walker.y)) continue;
        someoneArrived = 1;
        if (takesIn(*base, walker)) arrive(*base, walker);
    }
}

}  // namespace

void meetCellContents(const EntityPtr& walker) {
    if (walker->status > 0) meetTeleporters(*walker);
    if (walker->status > 0) meetPlacedCommands(*walker);
    if (walker->status > 0) meetSwitches(walker);
    if (walker->status > 0) meetItems(walker);
    if (walker->status > 0) meetBases(*walker);
}
