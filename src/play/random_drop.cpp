#include "play/random_drop.h"

#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "play/entity_creators.h"
#include "play/level_objects.h"
#include "play/play_random.h"
#include "shell/game_state.h"

namespace {

constexpr int lateKindsFirstLevel = 25;
// Items drop from the level after this one on, each level waiting a second
// longer between drops, and then two frames in ten.
constexpr int kLastLevelWithoutDrops = 5;
constexpr int kDropWaitMsPerLevel = 1000;
constexpr int kDropChanceInTen = 2;

// The blank kinds do nothing; the strong ones wait for the later levels.
bool mayDrop(int kind) {
    if (kind >= bonusBlankFirst && kind <= bonusBlankLast) return false;
    bool late = kind == bonusClearCommands || kind == bonusReverseAll || kind == bonusAddReversed ||
                kind == bonusEasierGoals;
    return !late || currentLevel >= lateKindsFirstLevel;
}

}  // namespace

void randomItemDrop() {
    int column = randomInt(1, mapWidth - 2);
    int row = randomInt(1, mapHeight - 2);
    if (isOffFloor(column, row, 0, 0)) return;
    int kind = randomInt(1, bonusKindCount);
    if (!mayDrop(kind)) return;
    EntityPtr item = newEntityAt(column, row, kindBonus, 0, randomInt(2, 6) * 1000, 24);
    item->valore = kind;
    setupItem(kindBonus, *item);
    tparticle::CreateEmitter(psColourPop, static_cast<float>(cellCentre(column)),
                             static_cast<float>(cellCentre(row)), 5, 500, 0, 0);
}

// A failed draw is tried again next frame, so once the period is over a drop
// comes within a few frames.
void tryRandomItemDrop() {
    int now = platform::millisecs();
    if (now > lastEventTime + currentLevel * kDropWaitMsPerLevel &&
        currentLevel > kLastLevelWithoutDrops && chanceInTen(kDropChanceInTen)) {
        randomItemDrop();
        lastEventTime = platform::millisecs();
    }
}
