/*
 * Drawing, sound and scoring helpers that both bonus games call from their own frame loops. The
 * cell functions turn grid positions into pixels for dealing, spawning and hit-testing alike, so
 * cards and symbols are picked where they were placed. None of the helpers keeps state of its own:
 * remaining time, counters and the background handle are passed in by the caller.
 */
#include "bonus/bonus_screen.h"

#include <cmath>

#include "effects/particle_styles.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/language.h"
#include "screens/message_box.h"
#include "shell/assets.h"
#include "shell/display_setup.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

constexpr int cellPixelsBonus = 32;
constexpr int gridTopOffset = 60;
constexpr int backgroundCell = 64;
constexpr int pointerFrame = 1;
constexpr int clockIconFrame = 13;
constexpr int alarmBelowMs = 3000;
constexpr int boxOffsetX = 200;
constexpr int boxTop = 120;
constexpr float fountainInset = 80;
constexpr int fountainDelayMs = 300;

}  // namespace

// Half the grid is gridSize * 16 pixels. With gridSize 5, column 1 starts 80 pixels left of the
// centre and column 5 ends 80 pixels right of it.
float bonusCellLeft(int gridSize, int column) {
    return static_cast<float>(screenCenterX - gridSize * 16 + column * cellPixelsBonus -
                              cellPixelsBonus);
}

float bonusCellTop(int row) { return static_cast<float>(row * cellPixelsBonus + gridTopOffset); }

// A pointer exactly on the edge shared by two cells hits neither, so one position never picks two
// cards or symbols.
bool pointerInside(float left, float top, int x, int y) {
    return left < x && x < left + cellPixelsBonus && top < y && y < top + cellPixelsBonus;
}

// The fraction is cut off, not rounded: 2 hits in 3 tries give 66, which bonusPoints turns into
// 660.
int bonusAccuracy(int hits, int tries) {
    if (tries <= 0) return 0;
    const int accuracy = static_cast<int>(static_cast<double>(hits) / tries * 100.0);
    return accuracy < 0 ? 0 : accuracy;
}

int bonusPoints(int accuracy) { return accuracy * 10; }

platform::ImageHandle loadBonusBackground(int frameCount) {
    return platform::loadStrip("gfx/sfondo.png", backgroundCell, backgroundCell, 0, frameCount,
                               platform::kImageDefaultFlags);
}

void announceBonusGame(const platform::ImageHandle& background) {
    platform::setScale(1, 1);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::tileImage(background, 0, 0, 0);
    platform::flip(-1);
    showMessageBox(
        screenCenterX - boxOffsetX, boxTop,
        {langText[textBonusGame], langText[textBonusPlayWell], langText[textBonusExtraPoints]},
        2500, 0);
}

void drawBonusTimeBar(int remainingMs, int totalMs) {
    platform::setColor(255, 255, 0);
    platform::drawRect(295, 15, 305, 27);
    platform::setColor(255, 0, 0);
    // The float factor comes first, so nothing is lost to integer division: 7500 of 15000 ms gives
    // 150 pixels. Time already overrun gives an empty bar instead of a negative width.
    const float width = remainingMs > 0 ? 300.0f * remainingMs / totalMs : 0.0f;
    platform::drawRect(300, 20, width, 18);
    platform::setColor(255, 255, 255);
    platform::drawImage(imgCommands, 280, 0, clockIconFrame);
}

void soundBonusAlarm(int remainingMs) {
    if (remainingMs < alarmBelowMs && !platform::channelPlaying(sfxChannel3)) {
        platform::playOnChannel(sfxChannel3, sndAlarm);
    }
}

void keepTitleSongPlaying() {
    if (!platform::channelPlaying(musicChannel)) platform::playOnChannel(musicChannel, titleSong);
}

void drawBonusPointer() {
    platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                        static_cast<float>(platform::pointerY()), pointerFrame);
}

void startBonusFountains(int number) {
    const float bottom = static_cast<float>(screenHeight);
    for (const float x : {fountainInset, static_cast<float>(screenWidth) - fountainInset}) {
        tparticle* fountain =
            tparticle::CreateEmitter(psColourFountain, x, bottom, number, fountainDelayMs, 0, 0);
        // CreateEmitter's result is checked because it may be null; that corner then simply goes
        // without a fountain.
        if (fountain) fountain->Static(1);
    }
}

void drawBonusCaption(float x, float y) { drawText("BONUS GAME", x, y, 1, 1); }

void showBonusResult(const std::vector<std::string>& lines) {
    platform::flushInput();
    showMessageBox(screenCenterX - boxOffsetX, boxTop, lines, 2500, 0);
}
