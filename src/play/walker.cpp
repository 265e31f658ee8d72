// Releasing a walker and losing one.
#include "play/walker.h"

#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "play/play_state.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

// The accepted range 0..4 is also the index range for dirDX and dirDY, so dirRandom must be
// resolved to a real direction beforehand.
bool isStepCode(int direction) { return direction >= dirNone && direction <= dirLeft; }

bool hasGoal(int colour) { return colour >= 0 && colour < colourCount; }

// Inactive goals are left alone; there is no floor, so valore can drop below zero.
void chargeEveryActiveGoal() {
    for (Tlimit& goal : goals) {
        if (goal.attivo == 1) goal.valore -= 1;
    }
}

}  // namespace

bool turnWalker(tentity& walker, int direction) {
    if (!isStepCode(direction)) return false;
    walker.dx = dirDX[direction];
    walker.dy = dirDY[direction];
    walker.par3 = direction;
    return true;
}

// The count is compared before the newcomer is added: with walkerCap at 150, a walker is still
// released when 150 are out, and refused at 151. Callers must expect null.
EntityPtr spawnWalker(int x, int y, int direction, int colour) {
    // The cap only bites once the level has shown it can be finished.
    if (walkersInPlay > walkerCap && someoneArrived == 1) return nullptr;
    if (walkersInPlay >= maxWalkersInPlay) return nullptr;
    int now = platform::millisecs();
    auto walker = std::make_shared<tentity>();
    walker->tipo = kindWalker;
    walker->x = x;
    walker->y = y;
    walker->xpixel = cellPixel(x, walkerSpriteInset);
    walker->ypixel = cellPixel(y, walkerSpriteInset);
    walker->valore = colour;
    // Drawn before turnWalker, which refuses dirRandom and would leave the walker standing.
    if (direction == dirRandom) direction = shell::randomInt(dirUp, dirLeft);
    if (!turnWalker(*walker, direction)) turnWalker(*walker, dirNone);
    walker->speed = gameMode == gameModeHard ? 2 : 1;
    // Not a unique id: walkersInPlay falls when a walker leaves, so a later one can get the same
    // number.
    walker->nome = walkersInPlay;
    walkersInPlay += 1;
    walker->moveTimer = now;
    walker->moveDuration = baseMoveDuration;
    walker->icona = 0;
    walker->iconaMin = 0;
    walker->iconaMax = walkerFrameCount - 1;
    walker->iconaDuration = walkerFrameMs;
    walker->iconaTimer = now;
    walker->ogg_link = entityList.pushBack(walker);
    walker->my_link = walkerList.pushBack(walker);
    walkersSpawned += 1;
    return walker;
}

// A colour without a goal of its own (an unknown one included) costs every
// active goal instead.
void chargeLostWalker(int colour) {
    // hasGoal comes first because it guards the index into goals.
    if (!hasGoal(colour) || goals[colour].attivo != 1) {
        chargeEveryActiveGoal();
        return;
    }
    goals[colour].valore -= 1;
    // The completed goal is itself active, so it pays twice: valore 5 ends at 3, while the other
    // active goals lose 1.
    if (gameMode > gameModeGentle && goals[colour].completato == 1) chargeEveryActiveGoal();
}

// Call once per walker: status is not checked here, and every call charges the goals and lowers
// walkersInPlay.
void destroyWalker(int px, int py, const EntityPtr& walker, int pixelFlag) {
    playSound(sndDestroy);
    float smokeX = pixelFlag == 0 ? cellPixel(px, cellCentreOffset) : static_cast<float>(px);
    float smokeY = pixelFlag == 0 ? cellPixel(py, cellCentreOffset) : static_cast<float>(py);
    tparticle::CreateEmitter(psSmokePuff, smokeX, smokeY, 5, 200, 0, 0);
    walkersLost += 1;
    walker->dead = 1;
    chargeLostWalker(walker->valore);
    walker->status = statusFinished;
    walkersInPlay -= 1;
}

// The last return assumes the bottom edge, so call it only for a step that left the grid. From (0,
// 3) to (-1, 3) it gives (-1, 3).
GridCell cellBeyondEdge(int ox, int oy, int x, int y) {
    if (x < 0) return {ox - 1, oy};
    if (y < 0) return {ox, oy - 1};
    if (x > mapWidth - 1) return {ox + 1, oy};
    return {ox, oy + 1};
}
