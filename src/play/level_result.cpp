// The result screen over the frozen level: game over, level complete, level
// failed, or a plain caption.
#include "effects/messages.h"
#include "effects/particle_styles.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "shell/game_state.h"
#include "shell/screen_layout.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

// The prompt floats above the command bar, clear of its icons.
constexpr int promptAboveBar = 32;
// The word sits under the zoomed result picture.
constexpr int wordBelowCentre = 84;

struct ResultLook {
    int music = musicNone;
    int timeLimitMs = 0;
    PartStyleRef* rain = nullptr;
    int rainNumber = 0;
};

ResultLook lookOf(int kind) {
    switch (kind) {
        case resultGameOver:
            return {musicGameOver, 10000, &psScreenRain, 20};
        case resultLevelComplete:
            return {musicApplause, 6000, &psStarShower, 10};
        case resultLevelFailed:
            return {musicFailed, 6000, &psScreenRain, 10};
        default:
            return {};
    }
}

// Emitters live in world coordinates; these stand where the screen is now.
float screenToWorldX(int x) { return static_cast<float>(x - scrollX); }
float screenToWorldY(int y) { return static_cast<float>(y - scrollY); }

// The picture alone does not say what happened; a word under it does.
int resultWordOf(int kind) {
    switch (kind) {
        case resultGameOver:
            return textGameOver;
        case resultLevelComplete:
            return textLevelComplete;
        case resultLevelFailed:
            return textLevelFailed;
        default:
            return -1;
    }
}

void drawResultWord(int kind) {
    const int line = resultWordOf(kind);
    if (line < 0) return;
    const platform::FontHandle fontBefore = platform::currentFont();
    platform::setFont(fontLarge);
    platform::setColor(255, 255, 255);
    drawText(langText[line], 0, static_cast<float>(screenCenterY + wordBelowCentre), 1, 1);
    platform::setFont(fontBefore);
}

void startEffects(int kind, const std::string& text, const ResultLook& look) {
    if (look.rain) {
        playMusic(look.music);
        tparticle* rain = tparticle::CreateEmitter(*look.rain, screenToWorldX(screenCenterX),
                                                   screenToWorldY(-20), look.rainNumber, 200, 0, 0);
        if (rain) rain->Static(1);
    } else {
        tmessage::Clear();
        tmessage::Add(text, 2000, 1, -1, -1);
    }
    // A caption has no result picture to zoom.
    if (kind >= resultGameOver && kind <= resultLevelFailed) {
        showResultKindOnZoom(kind);
        tparticle::CreateEmitter(psResultZoom, screenToWorldX(screenCenterX),
                                 screenToWorldY(screenCenterY), 10, 200, 0, 0);
    }
    tmessage::Add(langText[textClickToCarryOn], 2000, 1, -1, -1);
    for (const EntityPtr& entity : entityList) {
        tparticle::CreateEmitter(psSparkleDrift, static_cast<float>(cellCentre(entity->x)),
                                 static_cast<float>(cellCentre(entity->y)), 5, 125, 0, 0);
    }
}

}  // namespace

void showLevelResult(int kind, const std::string& text) {
    const ResultLook look = lookOf(kind);
    startEffects(kind, text, look);
    platform::mouseHit(platform::kMouseLeft);  // a click from before must not end it at once
    const int start = platform::millisecs();
    for (;;) {
        drawPlayScene(1);
        drawResultWord(kind);
        tmessage::Update(-1, barTop - promptAboveBar);
        platform::flip(flipMode);
        if (platform::millisecs() - start > look.timeLimitMs) break;
        if (platform::mouseHit(platform::kMouseLeft) > 0) break;
    }
    platform::flushInput();  // the press that ended it acts only once
    // The prompt belongs to this screen and leaves with it.
    tmessage::Clear();
    tparticle::ClearAll();
    stopSoundSlots(-1);
    playMusic(musicWorld);
}
