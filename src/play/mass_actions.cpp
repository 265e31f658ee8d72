// The group actions of bonuses 7, 14 and 15, carried out after the pass on a
// snapshot of the walkers, so walkers they add are not acted on again.
#include <vector>

#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/mass_action.h"
#include "play/play_random.h"
#include "play/play_state.h"
#include "play/walker.h"
#include "shell/assets.h"

namespace {

// A walker whose code is not a step (odd level data: a teleporter exit code
// above 5) still has a course in dx, dy; reversing that course is what the
// player sees, so it is what a reversal means. One standing still stays so.
int course(const tentity& walker) {
    if (walker.par3 >= dirUp && walker.par3 <= dirLeft) return walker.par3;
    for (int code = dirUp; code <= dirLeft; ++code) {
        if (dirDX[code] == walker.dx && dirDY[code] == walker.dy) return code;
    }
    return dirNone;
}

int reversedCourse(const tentity& walker) { return reverseDirection(course(walker)); }

// A walker lost this frame but still listed (it fell) is no longer out.
bool isOut(const tentity& walker) { return walker.status > 0; }

void releaseBeside(const tentity& walker, int direction, int colour) {
    EntityPtr made = spawnWalker(walker.x, walker.y, direction, colour);
    if (made) made->speed = walker.speed;
}

void reverseWalker(tentity& walker) {
    walker.move = 0;
    walker.xpixel = cellPixel(walker.x, walkerSpriteInset);
    walker.ypixel = cellPixel(walker.y, walkerSpriteInset);
    turnWalker(walker, reversedCourse(walker));
}

}  // namespace

void runMassAction(int kind) {
    const std::vector<EntityPtr> snapshot = walkerList.toVector();
    switch (kind) {
        case massActionClone:
            for (const EntityPtr& walker : snapshot) {
                if (isOut(*walker)) releaseBeside(*walker, course(*walker), walker->valore);
            }
            break;
        case massActionAddReversed:
            for (const EntityPtr& walker : snapshot) {
                if (!isOut(*walker)) continue;
                releaseBeside(*walker, reversedCourse(*walker),
                              randomInt(colourWhite, colourYellow));
            }
            break;
        case massActionReverse:
            for (const EntityPtr& entity : entityList) {
                if (entity->tipo == kindWalker) reverseWalker(*entity);
            }
            break;
        default:
            return;
    }
    playSound(sndMagic41);
}
