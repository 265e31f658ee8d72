// The frame step of a creature: draw it, animate it, then its own timers.
#include "level/level_codes.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/creatures.h"
#include "play/entity_steps.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int wandererLift = 16;  // it walks on the floor, its sprite stands above it
constexpr float takenGlyphAlpha = 0.5f;
constexpr int takenGlyphGrey = 180;

void draw(const tentity& creature) {
    // A finished creature is only hidden here; stepCreature still runs its animation and timers.
    if (creature.status == statusFinished) return;
    float x = static_cast<float>(cellCorner(creature.x) + scrollX);
    float y = static_cast<float>(cellCorner(creature.y) + scrollY);
    platform::setAlpha(1.0f);
    // A wanderer moves between cells, so it is placed by its pixel position. This branch sets no
    // colour and relies on the white that each step leaves behind.
    if (creature.par1 == creatureWanderer) {
        x = creature.xpixel + static_cast<float>(scrollX);
        y = creature.ypixel + static_cast<float>(scrollY - wandererLift);
    } else if (creature.par1 == creatureGlyph && creature.par3 == 1) {
        // takeGlyph sets par3 to 1, and the glyph then stays on the field, greyed and half
        // transparent.
        platform::setColor(takenGlyphGrey, takenGlyphGrey, takenGlyphGrey);
        platform::setAlpha(takenGlyphAlpha);
    } else {
        platform::setColor(255, 255, 255);
    }
    platform::drawImage(imgEnemies, x, y, creature.icona);
    platform::setAlpha(1.0f);
}

}  // namespace

void stepCreature(const EntityPtr& creature) {
    draw(*creature);
    int now = platform::millisecs();
    // Frames advance before the timers run. A turn or toggle then sets a new first frame that is
    // drawn next time before it can be advanced past.
    advanceFrame(*creature, now);
    switch (creature->par1) {
        case creaturePointer:
            turnPointer(*creature, now);
            break;
        case creatureTrapdoor:
            toggleTrapdoor(*creature, now);
            break;
        case creatureWanderer:
            roamWanderer(*creature, now);
            break;
        // The other kinds have no timer here; a snapper's bite depends on its current frame alone.
        default:
            break;
    }
    platform::setColor(255, 255, 255);
}
