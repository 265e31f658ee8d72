/*
 * Keeps a single pointing hand on the level: leaving it stores a world position and start time,
 * and it goes when a command lands on its cell, when drawing finds its time over, or on reset.
 */
#include "play/hint_hand.h"

#include "level/level_codes.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int pointingHandFrame = 2;

struct HintHand {
    bool showing = false;
    int worldX = 0;
    int worldY = 0;
    int since = 0;
};

HintHand hand;

}  // namespace

void leaveHintHand(int worldX, int worldY, int nowMs) { hand = {true, worldX, worldY, nowMs}; }

void noteHintHandCell(int cellX, int cellY) {
    if (hand.showing && cellX == hand.worldX / cellPixels && cellY == hand.worldY / cellPixels)
        hand.showing = false;
}

void drawHintHand() {
    if (!hand.showing) return;
    // The time limit is checked only while drawing, so hintHandShowing stays true until the next
    // draw.
    if (platform::millisecs() - hand.since > hintHandStaysMs) {
        hand.showing = false;
        return;
    }
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setScale(1, 1);
    platform::drawImage(imgHand, static_cast<float>(hand.worldX + scrollX),
                        static_cast<float>(hand.worldY + scrollY), pointingHandFrame);
}

bool hintHandShowing() { return hand.showing; }

void resetHintHand() { hand = HintHand{}; }
