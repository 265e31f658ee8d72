/*
 * Holds three bounds on play using only shared globals: the scroll, the world music and the length
 * of the command queue.
 */
#include "play/play_frame_rules.h"

#include "effects/sound_slots.h"
#include "level/level_model.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "play/command_bar.h"
#include "shell/game_state.h"
#include "shell/random.h"

void clampScroll() {
    const int lowestX = -(mapPixelWidth - screenWidth + 64);
    const int lowestY = -(mapPixelHeight - screenHeight + 128);
    if (scrollX < lowestX) scrollX = lowestX;
    if (scrollY < lowestY) scrollY = lowestY;
    // Zero is applied last so that it wins on a small map, where lowestX can be positive.
    if (scrollX > 0) scrollX = 0;
    if (scrollY > 0) scrollY = 0;
}

void restartWorldMusic() {
    if (!platform::channelPlaying(musicChannel)) playMusic(musicWorld);
}

void refillCommandQueue() {
    int now = platform::millisecs();
    if (now <= refillTimer + refillInterval) return;
    if (static_cast<int>(commandQueue.size()) < refillLimit) {
        addQueuedCommand(shell::randomInt(1, 4));
    }
    // Restarts even when the queue was full, so a freed place waits for the next interval.
    refillTimer = now;
}
