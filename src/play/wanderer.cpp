// Wanderers roam the floor at random, one pixel step per movement tick; they
// ignore frameFactor and never step onto a cell without floor.
#include "level/level_codes.h"
#include "play/creatures.h"
#include "play/level_objects.h"
#include "play/play_random.h"
#include "play/play_state.h"
#include "shell/game_state.h"

namespace {

// Random draws until one leads to floor; all four are tried before giving up,
// so a walled-in wanderer stays put instead of drawing forever.
bool chooseFloorDirection(tentity& wanderer) {
    bool tried[5] = {};
    int triedCount = 0;
    while (triedCount < 4) {
        int direction = randomInt(dirUp, dirLeft);
        setRoamDirection(wanderer, direction);
        if (!isOffFloor(wanderer.x, wanderer.y, wanderer.dx, wanderer.dy)) return true;
        if (!tried[direction]) {
            tried[direction] = true;
            ++triedCount;
        }
    }
    return false;
}

// One that stood still tries again, since a switch may have built it a way out.
void enterNextCell(tentity& wanderer) {
    bool standing = wanderer.dx == 0 && wanderer.dy == 0;
    if ((standing || isOffFloor(wanderer.x, wanderer.y, wanderer.dx, wanderer.dy)) &&
        !chooseFloorDirection(wanderer)) {
        wanderer.dx = 0;
        wanderer.dy = 0;
    }
    wanderer.xpixel = static_cast<float>(cellSpriteOrigin(wanderer.x));
    wanderer.ypixel = static_cast<float>(cellSpriteOrigin(wanderer.y));
    wanderer.x += wanderer.dx;
    wanderer.y += wanderer.dy;
    wanderer.move = 0;
}

}  // namespace

void roamWanderer(tentity& wanderer, int now) {
    if (now <= static_cast<long long>(wanderer.moveTimer) + wanderer.moveDuration) return;
    wanderer.move += static_cast<float>(wanderer.speed);
    if (wanderer.move >= static_cast<float>(cellPixels) / roamSpeedDivisor) enterNextCell(wanderer);
    wanderer.xpixel += static_cast<float>(wanderer.dx * wanderer.speed) * roamSpeedDivisor;
    wanderer.ypixel += static_cast<float>(wanderer.dy * wanderer.speed) * roamSpeedDivisor;
    wanderer.moveTimer = now;
}
