// The goal bookkeeping: targets per level, completion and failure.
#include "play/goals.h"

#include <algorithm>

#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/play_state.h"
#include "shell/game_state.h"
#include "shell/rule_table.h"

namespace {

// In the gentle mode a met goal also stops its colour's spawners, so the
// player is not punished for walkers that are no longer needed.
void stopSpawnersOfColour(int colour) {
    for (const EntityPtr& spawner : spawnerList) {
        if (spawner->par2 == colour) spawner->status = statusSpawnerStopped;
    }
}

}  // namespace

int walkerTargetFor(int level) {
    const int multiplier = level < targetMiddleFrom ? targetMultiplierEarly
                           : level < targetLateFrom ? targetMultiplierMiddle
                                                    : targetMultiplierLate;
    return std::clamp(level * multiplier - (level - 1), targetLeast, targetMost);
}

int startCreditFor(int target) {
    // In double, as the share was always applied: 0.25 is exact either way.
    return std::max(static_cast<int>(target * static_cast<double>(startCreditShare)),
                    startCreditLeast);
}

void setLevelTargets() {
    walkerTarget = walkerTargetFor(currentLevel);
    goalStartCredit = startCreditFor(walkerTarget);
    for (Tlimit& goal : goals) {
        if (goal.attivo == 1) goal.valore = goalStartCredit;
    }
}

void updateGoals() {
    for (int i = 0; i < colourCount; ++i) {
        Tlimit& goal = goals[i];
        if (goal.attivo != 1 || goal.valore <= walkerTarget || goal.completato != 0) continue;
        goal.completato = 1;
        if (gameMode == gameModeGentle) stopSpawnersOfColour(i);
        playSound(sndComplete);
    }
    if (paintMode == 1 && paintedCount < floorCellCount) levelComplete = 0;
    if (sequenceMode == 1 && sequenceDone == 0) levelComplete = 0;
}

int isLevelFailed() {
    return std::any_of(goals.begin(), goals.end(),
                       [](const Tlimit& goal) { return goal.attivo == 1 && goal.valore < 0; })
               ? 1
               : 0;
}
