// The start of each creature kind: frames, timers and, for roamers, course.
#include <string>

#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "play/creatures.h"
#include "play/level_objects.h"
#include "play/play_random.h"
#include "shell/game_log.h"

namespace {

constexpr int defaultPointerTurnMs = 2000;
constexpr int snapperFirstFrame = 17;
constexpr int snapperLastFrame = 23;
constexpr int defaultSnapperFrameMs = 125;
constexpr int defaultTrapdoorShutMs = 1000;
constexpr int staticFrameBase = 31;  // hazards and glyphs: + par2
constexpr int wandererFirstFrame = 40;
constexpr int wandererLastFrame = 47;
constexpr int drifterFirstFrame = 32;
constexpr int drifterLastFrame = 36;
constexpr int ornamentFrame = 36;
constexpr int ornamentFrameMs = 1825;

void setupPointer(tentity& pointer, int now) {
    int facing = pointer.par2;
    if (facing < dirNone || facing > dirRandom) {
        // No direction to face: it turns at random like one told none.
        logLine("Item warning: pointer at (" + std::to_string(pointer.x) + ", " +
                std::to_string(pointer.y) + ") has unknown direction " + std::to_string(facing));
        facing = dirNone;
    }
    // A pointer that starts on a random side also gets valore 1, the mark turnPointer checks
    // before picking a new facing. One with a fixed direction skips this and keeps its side.
    if (facing == dirNone || facing == dirRandom) {
        facing = randomInt(dirUp, dirLeft);
        pointer.valore = 1;
    }
    facePointer(pointer, facing);
    pointer.timer = now;
    // A par3 of 0 means the level gave no time; left at 0, the turn would be due as soon as the
    // clock moved on.
    if (pointer.par3 == 0) pointer.par3 = defaultPointerTurnMs;
}

void setupTrapdoor(tentity& trapdoor, int now) {
    trapdoor.icona = trapdoorOpeningFrame;
    trapdoor.iconaMax = trapdoorShuttingFrame;
    trapdoor.iconaMin = trapdoorShuttingFrame;
    trapdoor.valore = 0;
    if (trapdoor.par3 == 0) trapdoor.par3 = defaultTrapdoorShutMs;
    // The timer is set par2 ahead and the toggle waits par3 beyond it: with par2 500 and par3 1000
    // the first opening comes just over 1500 ms from now.
    trapdoor.timer = now + trapdoor.par2;
    // The floor tile under the trapdoor changes too, and only a cell on the map has one to change.
    if (isMapCell(trapdoor.x, trapdoor.y)) levelMap.at(trapdoor.x, trapdoor.y, 0).icona = tileTrap;
}

void setupWanderer(tentity& wanderer) {
    wanderer.icona = wandererFirstFrame;
    wanderer.iconaMin = wandererFirstFrame;
    wanderer.iconaMax = wandererLastFrame;
    setRoamDirection(wanderer, randomInt(dirUp, dirLeft));
    // A wanderer is drawn from xpixel and ypixel, not from its cell, so both need a value before
    // its first frame.
    wanderer.xpixel = static_cast<float>(wanderer.x * cellPixels + 128);
    wanderer.ypixel = static_cast<float>(wanderer.y * cellPixels + 64);
}

// Drifters hang above the top row, off the floor, where no walker goes.
void setupDrifter(tentity& drifter) {
    drifter.icona = drifterFirstFrame;
    drifter.iconaMin = drifterFirstFrame;
    drifter.iconaMax = drifterLastFrame;
    // The place given in the level record is overwritten: the column is drawn at random and the
    // row is fixed.
    drifter.x = randomInt(2, mapWidth - 2);
    drifter.y = -1;
    drifter.xpixel = static_cast<float>(cellSpriteOrigin(drifter.x));
    drifter.ypixel = static_cast<float>(cellSpriteOrigin(drifter.y));
    drifter.dx = 0;
    drifter.dy = 1;
}

// With both ends of the range on one frame, the animation has nothing to move through.
void setStill(tentity& creature, int frame) {
    creature.icona = frame;
    creature.iconaMax = frame;
    creature.iconaMin = frame;
}

}  // namespace

// Direction 3 gives frames 8..11. The direction must already be resolved to 1..4, because the
// frame is computed straight from it. par2 is stored as well, since walkers that touch the pointer
// are turned by it.
void facePointer(tentity& pointer, int facing) {
    pointer.par2 = facing;
    pointer.icona = (facing - 1) * 4;
    pointer.iconaMin = pointer.icona;
    pointer.iconaMax = pointer.icona + 3;
    pointer.iconaDuration = pointerFrameMs;
}

// The direction indexes the two step tables directly, so it has to be valid before the call.
void setRoamDirection(tentity& wanderer, int direction) {
    wanderer.par2 = direction;
    wanderer.dx = dirDX[direction];
    wanderer.dy = dirDY[direction];
}

void setupCreature(tentity& creature) {
    int now = platform::millisecs();
    switch (creature.par1) {
        case creaturePointer:
            setupPointer(creature, now);
            break;
        case creatureSnapper:
            creature.icona = snapperFirstFrame;
            creature.iconaMin = snapperFirstFrame;
            creature.iconaMax = snapperLastFrame;
            // Here par3 is the time for each frame, not a wait between changes as it is for
            // pointers and trapdoors.
            creature.iconaDuration = creature.par3 == 0 ? defaultSnapperFrameMs : creature.par3;
            break;
        case creatureTrapdoor:
            setupTrapdoor(creature, now);
            break;
        case creatureHazard:
        case creatureGlyph:
            // For a glyph par2 is also its place in the sequence, so the first glyph shows frame
            // 32 and the second 33.
            setStill(creature, creature.par2 + staticFrameBase);
            break;
        case creatureWanderer:
            setupWanderer(creature);
            break;
        case creatureDrifter:
            setupDrifter(creature);
            break;
        case creatureOrnament:
            setStill(creature, ornamentFrame);
            creature.iconaDuration = ornamentFrameMs;
            break;
        default:
            // An unknown kind is logged and keeps the frames it came with; the level goes on
            // loading.
            logLine("Item warning: creature at (" + std::to_string(creature.x) + ", " +
                    std::to_string(creature.y) + ") of unknown kind " +
                    std::to_string(creature.par1) + ", it does nothing");
            break;
    }
}
