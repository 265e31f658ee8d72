// The seventeen bonus effects, one short rule each.
#include "play/bonus_effects.h"

#include <vector>

#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/command_bar.h"
#include "play/entity_order.h"
#include "play/play_random.h"
#include "play/play_state.h"
#include "shell/game_state.h"

namespace {

constexpr int scorePerStar = 150;

// Whole-number halving with a floor of 1: 4 becomes 2, then 1, and stays there. It touches
// everything in entityList, not only walkers.
void halveEverySpeed() {
    for (const EntityPtr& entity : entityList)
        entity->speed = entity->speed / 2 < 1 ? 1 : entity->speed / 2;
}

// A speed of 3 becomes 4, not 6, and one already above 4 is brought down to 4.
void doubleEverySpeed() {
    constexpr int limit = 4;
    for (const EntityPtr& entity : entityList)
        entity->speed = entity->speed * 2 > limit ? limit : entity->speed * 2;
}

// The same number of commands, dealt afresh.
void redealQueue() {
    // Taken before the clear, which would leave nothing to count.
    int count = static_cast<int>(commandQueue.size());
    commandQueue.clear();
    for (int i = 0; i < count; ++i) addQueuedCommand(randomInt(commandUp, commandLeft));
}

void smokeOnCell(const tentity& entity) {
    tparticle::CreateEmitter(psSmokeCloud, static_cast<float>(cellCentre(entity.x)),
                             static_cast<float>(cellCentre(entity.y)), 11, 125, 0, 0);
}

// Every base takes every colour from now on.
void openEveryBase() {
    for (const EntityPtr& base : baseList) {
        smokeOnCell(*base);
        base->par1 = colourWhite;
    }
}

// Commands off screen go too; new items then start again after the last base.
void clearPlacedCommands() {
    // Walks a copy, because unlinkEntity() takes entries out of the list itself.
    for (const EntityPtr& command : placedCommandList.toVector()) {
        smokeOnCell(*command);
        unlinkEntity(command, placedCommandList);
    }
    lastInsertLink = nullptr;
}

// Reals as the credit is scaled: 5 * 1.1 is 5.5 and truncates to 5.
void scaleActiveGoals(double factor) {
    // Truncation makes the two goal bonuses no exact opposites: 10 times 0.9 is 9, but 9 times 1.1
    // is 9.9 and stays 9. A goal of 1 drops to 0 at 0.9. Inactive goals keep their value.
    for (Tlimit& goal : goals) {
        if (goal.attivo == 1) goal.valore = static_cast<int>(goal.valore * factor);
    }
}

// Group bonuses only act on the later levels; before, they vanish unseen.
int groupAction(int kind, int action) {
    // At level 25 this returns 0 and leaves massAction alone; at 26 it stores the action and
    // returns the picture. Nothing is reversed or cloned here: the request only waits in
    // massAction, and a later one overwrites it.
    if (currentLevel < groupBonusFirstLevel) return 0;
    massAction = action;
    return kind;
}

}  // namespace

// The kind doubles as the number of its picture, so most cases simply return it. bonusNothing
// changes nothing yet still names itself, while an unknown kind changes nothing and returns 0.
int applyBonusEffect(int kind) {
    switch (kind) {
        case bonusSlowDown:
            halveEverySpeed();
            return kind;
        case bonusExtraArrow:
            addQueuedCommand(randomInt(commandUp, commandLeft));
            return kind;
        case bonusNewQueue:
            redealQueue();
            return kind;
        case bonusOpenBases:
            openEveryBase();
            return kind;
        case bonusClearCommands:
            clearPlacedCommands();
            return kind;
        case bonusBridge:
            addQueuedCommand(commandBridge);
            return kind;
        case bonusReverseAll:
            return groupAction(kind, massActionReverse);
        case bonusStars:
            score += scorePerStar * randomInt(1, 3);
            return kind;
        case bonusExtraLife:
            lives += 1;
            return kind;
        case bonusSpeedUp:
            doubleEverySpeed();
            return kind;
        case bonusNothing:
            return kind;
        case bonusClone:
            return groupAction(kind, massActionClone);
        case bonusAddReversed:
            return groupAction(kind, massActionAddReversed);
        case bonusEasierGoals:
            scaleActiveGoals(0.9);
            return kind;
        case bonusHarderGoals:
            scaleActiveGoals(1.1);
            return kind;
        default:
            return 0;
    }
}
