#include "screens/pause_timing.h"

#include "level/level_model.h"
#include "platform/clock.h"
#include "shell/game_state.h"

// The level clock and the refill clock move on by the interruption, so the
// time played before it still counts toward the level time and the next
// refill comes as late as it would have without the interruption.
void compensatePause(int pausedMs) {
    const int now = platform::millisecs();
    refillTimer += pausedMs;
    levelStartTime += pausedMs;
    for (const EntityPtr& entity : entityList) {
        entity->timer += pausedMs;
        if (entity->timer < 0) entity->timer = 0;
    }
    const int played = now - lastFrameTime - pausedMs;
    frameFactor = static_cast<float>(played > 0 ? played : 0) / fpsSetting;
    lastFrameTime = now;
}
