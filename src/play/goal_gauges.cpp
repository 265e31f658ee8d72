// The goal gauges in the top right corner, one per active goal, with the
// alarm of a goal about to fail.
#include <algorithm>

#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "play/colour_pieces.h"
#include "play/goals.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

constexpr int gaugeWidth = 128;
constexpr int barFullWidth = 93;

// Low credit flickers red and sounds the alarm once; it may sound again only
// after the credit rose out of danger.
void setBarColour(int i, int credit, int low) {
    platform::setColor(92, 148, 250);
    if (credit > low) {
        alarmPlayed[i] = 0;
        return;
    }
    platform::setColor(200 + shell::effectsRandomInt(1, 50), 0, 0);
    if (alarmPlayed[i] == 0) {
        // Its own channel, so the warning is never dropped for lack of a slot.
        platform::playOnChannel(sfxChannel3, sndAlarm);
        alarmPlayed[i] = 1;
    }
}

void drawGauge(int i, int bx, int low) {
    const Tlimit& goal = goals[i];
    platform::drawImage(imgOther, static_cast<float>(bx), 0, goal.completato);
    setBarColour(i, goal.valore, low);
    const int target = std::max(walkerTarget, 1);
    const int bar = std::min(
        static_cast<int>(static_cast<float>(goal.valore) / target * barFullWidth), barFullWidth);
    if (goal.completato == 0 && bar > 0) {
        platform::drawRect(static_cast<float>(bx + 3), 3, static_cast<float>(bar), 22);
    }
    platform::setColor(255, 255, 255);
    // The goal shows its colour's shape as the bases of that colour do.
    platform::drawImage(imgGeneric, static_cast<float>(bx), 29, baseColourMark(i).shapeFrame);
}

}  // namespace

void drawGoals() {
    updateGoals();
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(255, 255, 255);
    const int low = static_cast<int>(walkerTarget * 0.1 + 1.0);
    int k = 0;
    for (int i = 0; i < static_cast<int>(goals.size()); ++i) {
        if (goals[i].attivo != 1) continue;
        drawGauge(i, platform::displayWidth() - (k + 1) * gaugeWidth, low);
        ++k;
    }
}
