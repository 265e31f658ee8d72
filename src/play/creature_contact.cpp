// What a creature does to a walker that stands, centred, on its cell.
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "play/creatures.h"
#include "play/goals.h"
#include "play/walker.h"
#include "play/walker_contacts.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int glyphTaken = 1;
constexpr int glyphRowStep = 32;  // one slot of the glyph row on screen
constexpr int glyphRowLeft = 44;
constexpr int glyphRowTop = 22;

void lose(const tentity& creature, const EntityPtr& walker) {
    destroyWalker(creature.x, creature.y, walker, 0);
}

// Of the frames 17..23 given at set-up, 17 and 21..23 let a walker stand here unharmed.
bool snapperBites(const tentity& snapper) {
    return snapper.icona >= snapperBiteFirst && snapper.icona <= snapperBiteLast;
}

// Only the next glyph of the sequence counts; one met out of order waits.
void takeGlyph(tentity& glyph) {
    // With progress at 2 only the glyph whose par2 is 3 passes. Taking it raises progress to 3, so
    // further contact with the same glyph fails this test and cannot count it twice.
    if (sequenceProgress + 1 != glyph.par2) return;
    sequenceProgress += 1;
    glyph.par3 = glyphTaken;
    tparticle::CreateEmitter(psSparkleDrift, static_cast<float>(cellCentre(glyph.x)),
                             static_cast<float>(cellCentre(glyph.y)), 15, 125, 0, 0);
    // Progress has already risen, so the first glyph flashes at 1 * 32 + 44 = 76 before the scroll
    // is taken off.
    tparticle::CreateEmitter(
        psRingGrow, static_cast<float>(sequenceProgress * glyphRowStep + glyphRowLeft - scrollX),
        static_cast<float>(glyphRowTop - scrollY), 3, 125, 0, 0);
    playSound(sndGlyph);
    if (sequenceProgress >= sequenceLength) {
        sequenceDone = 1;
        playSound(sndSequenceOk);
    }
}

}  // namespace

void creatureContact(const EntityPtr& creature, const EntityPtr& walker) {
    switch (creature->par1) {
        case creaturePointer:
            // facePointer rewrites par2 at each turn, so the walker is sent the way the pointer
            // faces now.
            turnWalker(*walker, creature->par2);
            break;
        case creatureSnapper:
            if (snapperBites(*creature)) lose(*creature, walker);
            break;
        case creatureTrapdoor:
            // toggleTrapdoor sets valore to 1 as the opening frames start, so the trapdoor already
            // takes walkers before it looks fully open.
            if (creature->valore == 1) lose(*creature, walker);
            break;
        case creatureHazard:
        case creatureWanderer:
            lose(*creature, walker);
            break;
        case creatureGlyph:
            takeGlyph(*creature);
            break;
        default:
            break;
    }
}
