// Emptying the level between levels and setting up a new game.
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/hint_hand.h"
#include "play/level_own_settings.h"
#include "play/play_random.h"
#include "play/play_state.h"
#include "play/play_update.h"
#include "shell/game_state.h"
#include "shell/memory_figures.h"

namespace {

constexpr int randomCommandsAtStart = 5;

void discardLevelContents() {
    releaseEntityList(entityList);
    tparticle::ClearAll();
    commandQueue.clear();
    // An entity can sit in entityList and in a kind list as well, so it may be released twice; the
    // second pass finds its links already empty and changes nothing.
    for (EntityList* list : {&walkerList, &placedCommandList, &spawnerList, &baseList,
                             &teleporterList, &switchList, &itemList}) {
        releaseEntityList(*list);
    }
}

void dealTheFourArrows() {
    for (int code = 1; code <= 4; ++code) addQueuedCommand(code);
}

// Time spent between levels must not end up in the first frame's step.
void restartFrameClock() {
    const int now = platform::millisecs();
    levelStartTime = now;
    frameFactor = static_cast<float>(now - lastFrameTime) / fpsSetting;
    lastFrameTime = now;
}

// updateGoals reads these modes: a paintMode or sequenceMode left at 1 could hold levelComplete at
// 0 on a level that has no such objective.
void clearObjectives() {
    darknessOn = 0;
    paintMode = 0;
    paintedCount = 0;
    floorCellCount = 0;
    sequenceMode = 0;
    sequenceLength = 0;
    sequenceProgress = 0;
    sequenceDone = 0;
}

void restartQueueClock() {
    queueTimer = 0;
    queueShiftInterval = queueShiftIntervalAtStart;
}

}  // namespace

// Empties the links and actions of each entity before dropping the list, so one still held
// elsewhere no longer refers to the old level.
void releaseEntityList(EntityList& list) {
    for (const EntityPtr& entity : list) {
        entity->iconPointer.reset();
        entity->ogg_link = nullptr;
        entity->my_link = nullptr;
        entity->azioni.clear();
    }
    list.clear();
}

// Clears what belongs to a single level and must run before the level's records are turned into
// entities, which add to walkerCap, the goals and the lists. Score, lives, refill timing and
// currentLevel are left alone.
void resetLevelState() {
    levelStarts += 1;
    someoneArrived = 0;
    discardLevelContents();
    levelComplete = 0;
    activeGoalCount = 0;
    lastInsertLink = nullptr;
    lastBaseLink = nullptr;
    lastPermanentLink = nullptr;
    walkersLost = 0;
    walkersSpawned = 0;
    walkersArrived = 0;
    commandsPlaced = 0;
    heldCommand = nullptr;

    platform::flip(flipMode);
    logLine("Reset ALL " + std::to_string(collectGarbage()));

    // Has to come after discardLevelContents, which empties the queue. A level with its own start
    // hand replaces these four later, in applyLevelSettings.
    dealTheFourArrows();
    resetLevelOwnSettings();
    resetHintHand();

    roamSpeedDivisor = 1.0f;
    resetGoals();
    scrollX = 0;
    scrollY = 0;
    clearObjectives();
    restartQueueClock();
    walkerCap = 0;
    walkersInPlay = 0;

    clearMinimap();
    restartFrameClock();
}

// Sets the values that last across levels, such as score, lives and refill timing, besides
// emptying the level. Goals, minimap and hint hand are not touched here; resetLevelState handles
// those.
void startNewGame() {
    discardLevelContents();
    platform::flip(flipMode);
    collectGarbage();

    someoneArrived = 0;
    platform::flushInput();

    currentLevel = 1;
    goalStartCredit = 0;
    walkersLost = 0;
    walkersSpawned = 0;
    speedBonusPoints = 0;
    refillTimer = 0;
    refillInterval = refillIntervalAtStart;
    refillLimit = kRefillLimitForNewGame;
    heldCommand = nullptr;
    lives = livesAtStart;
    score = 0;

    playMusic(musicWorld);

    scrollX = 0;
    clearObjectives();
    walkerCap = 0;
    walkersInPlay = 0;
    restartQueueClock();
    restartFrameClock();

    commandQueue.clear();
    dealTheFourArrows();
}

// Appends to whatever the queue already holds instead of replacing it. Seeding comes first, so the
// five draws depend on the clock.
void seedCommandQueue() {
    seedRandomFromClock();
    for (int i = 0; i < randomCommandsAtStart; ++i) addQueuedCommand(randomInt(1, 4));
}
