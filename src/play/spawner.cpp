// Spawners: the gates that release a walker every so many milliseconds.
#include <cstdint>
#include <string>

#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/colour_pieces.h"
#include "play/entity_creators.h"
#include "play/entity_steps.h"
#include "play/walker.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/rule_table.h"

namespace {

void draw(const tentity& spawner) {
    float x = static_cast<float>(cellCorner(spawner.x) + scrollX);
    float y = static_cast<float>(cellCorner(spawner.y) + scrollY);
    drawSpawnerPiece(x, y, spawner.par1, spawner.par2);
}

// Sums in 64 bits: the interval comes straight from the level file, and a
// huge one must mean "rarely", not overflow into "every frame".
bool releaseDue(const tentity& spawner, int now) {
    std::int64_t wait = spawner.par3;
    if (gameMode == gameModeGentle) wait += gentleExtraWaitMs;
    return now > static_cast<std::int64_t>(spawner.timer) + wait;
}

// A counted spawner keeps what is left to release in comando and stops for
// good after its last walker; a release the walker cap refuses is not counted.
void countRelease(tentity& spawner) {
    if (spawner.comando <= spawnerNoLimit) return;
    spawner.comando -= 1;
    if (spawner.comando == spawnerNoLimit) spawner.status = statusSpawnerStopped;
}

}  // namespace

EntityPtr createSpawner(int x, int y, int direction, int colour, int interval, int count) {
    auto spawner = std::make_shared<tentity>();
    spawner->tipo = kindSpawner;
    spawner->x = x;
    spawner->y = y;
    spawner->par1 = direction == dirNone ? dirRandom : direction;
    spawner->par2 = colour;
    spawner->par3 = interval;
    spawner->comando = count;
    if (colour < 0 || colour >= colourCount) {
        // Its walkers would belong to no goal and have no picture: keep the
        // spawner on the field, but it never releases anything.
        logLine("Map file warning: spawner at (" + std::to_string(x) + ", " + std::to_string(y) +
                ") has unknown colour " + std::to_string(colour) + ", stopped");
        spawner->status = statusSpawnerStopped;
    }
    spawner->ogg_link = entityList.pushBack(spawner);
    spawner->my_link = spawnerList.pushBack(spawner);
    return spawner;
}

// The dust and the timer reset come even when the cap refuses the release.
void stepSpawner(const EntityPtr& spawner) {
    draw(*spawner);
    int now = platform::millisecs();
    if (releaseDue(*spawner, now) && spawner->status != statusSpawnerStopped) {
        int direction =
            spawner->par1 == dirRandom ? shell::randomInt(dirUp, dirLeft) : spawner->par1;
        if (spawnWalker(spawner->x, spawner->y, direction, spawner->par2)) countRelease(*spawner);
        tparticle::CreateEmitter(psDustTrail, static_cast<float>(cellCentre(spawner->x)),
                                 static_cast<float>(cellCentre(spawner->y)), 15, 125, 0, 0);
        spawner->timer = now;
    }
    platform::setColor(255, 255, 255);
}
