// From level 6 on, a bonus now and then drops on a random floor cell. The
// main loop decides when to try; this decides where and which kind.
#include "bonus/bonus_games.h"
#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/entity_creators.h"
#include "play/level_objects.h"
#include "play/play_random.h"
#include "shell/game_state.h"

namespace {

constexpr int lateKindsFirstLevel = 25;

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
