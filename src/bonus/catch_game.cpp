// The catch game's screen: announcement, fifteen seconds of play, result.
#include "bonus/catch_game.h"

#include <string>

#include "bonus/bonus_screen.h"
#include "effects/particle_styles.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "play/play_random.h"
#include "play/play_update.h"
#include "screens/language.h"
#include "screens/shown_screen.h"
#include "shell/assets.h"
#include "shell/display_setup.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

constexpr int backgroundFrames = 4;
// Symbol values 0..4 are drawn with frames 4..8 of imgGeneric.
constexpr int symbolFrameOffset = 4;

// Points at a local variable of catchBonusGame, so it has to be null again before that function
// returns.
const CatchGame* running = nullptr;

// The square behind the grid is gridSize * 32 pixels wide, 160 for a grid of 5. Colour and alpha
// are put back afterwards, or the text, target and symbols drawn next would come out grey and half
// transparent.
void drawPanels(const CatchGame& game) {
    const int half = game.gridSize * 16;
    platform::setColor(64, 64, 64);
    platform::setAlpha(0.5f);
    platform::drawRect(static_cast<float>(screenCenterX - half), 96, static_cast<float>(2 * half),
                       static_cast<float>(2 * half));
    platform::drawRect(0, 30, 250, 50);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    drawText(langText[textCatchOnly], 20, 50, 0, 1);
    platform::drawImage(imgGeneric, 220, 34, game.target + symbolFrameOffset);
}

void drawSymbols(const CatchGame& game) {
    for (const CatchSymbol& symbol : game.symbols) {
        platform::drawImage(imgGeneric, symbol.x + 2, symbol.y + 2,
                            symbol.value + symbolFrameOffset);
    }
}

// The caught symbols are copies, so they can still be read here although the pass has already
// erased the originals. Adding 16 puts the sparks in the middle of the 32-pixel cell.
void celebrateCatches(const CatchPassEvents& events) {
    for (const CatchSymbol& symbol : events.caught) {
        playSound(sndClick);
        tparticle::CreateEmitter(psColourSpark, static_cast<float>(static_cast<int>(symbol.x + 16)),
                                 static_cast<float>(static_cast<int>(symbol.y + 16)), 5, 125, 0, 0);
    }
}

void playSymbols(CatchGame& game, const platform::ImageHandle& background) {
    float scroll = 0;
    while (platform::millisecs() <= game.startTime + catchTimeLimitMs) {
        // Read once a frame, so spawning, expiry and the time bar all work from the same moment.
        const int now = platform::millisecs();
        platform::tileImage(background, scroll, 0, 0);
        // Moves per frame, not per millisecond, so the scrolling speed follows the frame rate.
        scroll += 0.1f;
        drawPanels(game);
        catchSpawnStep(game, currentLevel, now);
        // Symbols are drawn as they stood at the start of the frame, so the
        // one caught this frame still shows once, under the sparks.
        drawSymbols(game);
        celebrateCatches(catchSymbolPass(game, now, platform::mouseDown(platform::kMouseLeft),
                                         platform::pointerX(), platform::pointerY()));
        const int remaining = game.startTime + catchTimeLimitMs - now;
        soundBonusAlarm(remaining);
        tparticle::Update(0, 0);
        drawBonusTimeBar(remaining, catchTimeLimitMs);
        drawBonusCaption(static_cast<float>(screenCenterX), static_cast<float>(screenHeight - 30));
        platform::setBlend(platform::BlendMode::Mask);
        drawBonusPointer();
        // Mask is for the pointer alone; the next frame's translucent panels are drawn under Alpha
        // again.
        platform::setBlend(platform::BlendMode::Alpha);
        platform::flip(-1);
        keepTitleSongPlaying();
    }
}

// Targets that expired or were still on the grid at the end count as tries too: 12 caught of 20
// spawned is 60 %, or 600 points. The points are added before the lines are built, so the last
// line shows the new total.
void showCatchResult(const CatchGame& game) {
    const int accuracy = bonusAccuracy(game.hits, game.targetsSpawned);
    const int points = bonusPoints(accuracy);
    score += points;
    showBonusResult(
        {langText[textBonusGame], " ",
         langText[textYouCaught] + " " + std::to_string(game.hits) + " " + langText[textSymbols],
         langText[textAccuracy] + " " + std::to_string(accuracy) + " %",
         langText[textScoreWord] + " " + std::to_string(points), std::to_string(score)});
}

}  // namespace

const CatchGame* runningCatchGame() { return running; }

void catchBonusGame() {
    tparticle::ClearAll();
    releaseEntityList(entityList);
    platform::ImageHandle background = loadBonusBackground(backgroundFrames);
    announceBonusGame(background);

    // The clock is read after the announcement has returned, so the time it took is not taken from
    // the fifteen seconds.
    CatchGame game = newCatchGame(currentLevel, randomInt(0, 4), platform::millisecs());
    running = &game;
    startBonusFountains(2);
    platform::setBlend(platform::BlendMode::Alpha);
    {
        // The inner block ends this object's life before the result is shown.
        const ShownScreen shown("catch");
        playSymbols(game, background);
    }

    showCatchResult(game);
    // Cleared only after the result, so a dump taken while that is up still finds the final
    // counters.
    running = nullptr;
    tparticle::ClearAll();
    releaseEntityList(entityList);
}
