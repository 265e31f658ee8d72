// The memory game's screen: announcement, preview, play and result.
#include "bonus/memory_game.h"

#include <string>

#include "bonus/bonus_screen.h"
#include "effects/particle_styles.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "play/play_update.h"
#include "screens/language.h"
#include "screens/shown_screen.h"
#include "shell/assets.h"
#include "shell/display_setup.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

constexpr int backgroundFrames = 3;
constexpr int playBackgroundFrame = 2;
constexpr int cardBackFrame = 1;
constexpr int symbolFrameOffset = 4;
constexpr int previewTickMs = 999;

const MemoryGame* running = nullptr;

// The rule sits between the cards and the caption, in the small font its
// width is measured in.
constexpr int ruleAboveBottom = 60;

// A player new to the game is told what makes a pair: not two cards that
// look alike by place, but any two with the same symbol.
void drawMemoryRule() {
    const platform::FontHandle fontBefore = platform::currentFont();
    platform::setFont(fontSmall);
    platform::setColor(255, 255, 255);
    drawText(langText[textMemoryRule], 0, static_cast<float>(screenHeight - ruleAboveBottom), 1, 1);
    platform::setFont(fontBefore);
}

void drawCard(const MemoryCard& card, bool faceUp) {
    platform::drawImage(imgGeneric, card.x, card.y, cardBackFrame);
    if (faceUp)
        platform::drawImage(imgGeneric, card.x + 1, card.y + 1, card.value + symbolFrameOffset);
}

void showPreview(MemoryGame& game, const platform::ImageHandle& background) {
    game.previewing = true;
    const int previewStart = platform::millisecs();
    int lastTick = previewStart;
    while (platform::millisecs() <= previewStart + memoryPreviewMs) {
        platform::tileImage(background, 0, 0, playBackgroundFrame);
        for (const MemoryCard& card : game.cards) drawCard(card, true);
        tparticle::Update(0, 0);
        drawBonusTimeBar(memoryTimeLimitMs, memoryTimeLimitMs);
        drawBonusCaption(0, static_cast<float>(screenHeight - 30));
        drawMemoryRule();
        drawBonusPointer();
        if (platform::millisecs() - lastTick > previewTickMs) {
            playSound(sndClick);
            lastTick = platform::millisecs();
        }
        platform::flip(-1);
    }
    game.previewing = false;
}

void celebratePairs(const MemoryGame& game, const MemoryPassEvents& events) {
    for (int index : events.pairedCards) {
        const MemoryCard& card = game.cards[index];
        tparticle::CreateEmitter(psColourFountainSmall,
                                 static_cast<float>(static_cast<int>(card.x + 8)),
                                 static_cast<float>(static_cast<int>(card.y)), 15, 125, 0, 0);
    }
    if (!events.pairedCards.empty()) playSound(sndSequenceOk);
}

void playCards(MemoryGame& game, const platform::ImageHandle& background) {
    platform::setBlend(platform::BlendMode::Alpha);
    int scroll = 0;
    do {
        scroll += 1;
        platform::tileImage(background, static_cast<float>(scroll), static_cast<float>(scroll),
                            playBackgroundFrame);
        const MemoryPassEvents events =
            memoryPickPass(game, platform::mouseDown(platform::kMouseLeft), platform::pointerX(),
                           platform::pointerY());
        for (int i = 0; i < events.cardsTurned; ++i) playSound(sndClick);
        celebratePairs(game, events);
        for (const MemoryCard& card : game.cards) drawCard(card, card.faceUp == 1);
        const int remaining = game.startTime + memoryTimeLimitMs - platform::millisecs();
        soundBonusAlarm(remaining);
        tparticle::Update(0, 0);
        drawBonusTimeBar(remaining, memoryTimeLimitMs);
        drawBonusCaption(300, 450);
        drawMemoryRule();
        drawBonusPointer();
        platform::flip(-1);
        keepTitleSongPlaying();
    } while (!memoryGameOver(game, platform::millisecs()));
}

void showMemoryResult(const MemoryGame& game) {
    const int accuracy = bonusAccuracy(game.pairs, game.attempts);
    const int points = bonusPoints(accuracy);
    score += points;
    // Every number says what it counts.
    showBonusResult({langText[textBonusGame],
                     langText[textPairsFound] + " " + std::to_string(game.pairs),
                     langText[textTries] + " " + std::to_string(game.attempts),
                     langText[textAccuracy] + " " + std::to_string(accuracy) + " %",
                     langText[textBonusPoints] + " " + std::to_string(points),
                     langText[textScoreWord] + " " + std::to_string(score)});
}

}  // namespace

const MemoryGame* runningMemoryGame() { return running; }

void memoryBonusGame() {
    MemoryGame game;
    tparticle::ClearAll();
    releaseEntityList(entityList);
    platform::ImageHandle background = loadBonusBackground(backgroundFrames);
    announceBonusGame(background);

    game.gridSize = memoryGridSize(currentLevel);
    seedRandomFromClock();
    game.cards = dealMemoryCards(game.gridSize);
    // No corner fountains here: their sparks grow on without end and smeared
    // big blots of colour down both sides of the cards.
    running = &game;
    {
        const ShownScreen shown("memory");
        showPreview(game, background);
        // The thirty seconds are the player's own: the bar stood full during
        // the preview, and it starts running down only now.
        game.startTime = platform::millisecs();
        playCards(game, background);
    }

    showMemoryResult(game);
    running = nullptr;
    tparticle::ClearAll();
    releaseEntityList(entityList);
}
