// The pause screen: the last picture of the level, frozen, with a pulsing
// pause symbol and the pause menu over it. Play time stands still meanwhile.
#include "screens/pause_screen.h"

#include <cmath>

#include "effects/sound_slots.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/menu.h"
#include "screens/pause_timing.h"
#include "screens/shown_screen.h"
#include "shell/assets.h"
#include "shell/display_setup.h"
#include "shell/game_state.h"
#include "shell/mathdeg.h"
#include "shell/screen_layout.h"
#include "shell/text_numbers.h"

namespace {

constexpr int pauseSymbolFrame = 10;
// The 64 px symbol sits centred above the menu and its question.
constexpr int halfSymbolWidth = 32;
constexpr float pauseSymbolY = 60;
// The level shows through darkened, so the menu reads as the thing to use.
constexpr float dimmingAlpha = 0.5f;
constexpr int pulseDegreesPerFrame = 2;
// The symbol's glow moves at the same speed but changes only every fourth
// frame: the frames between repeat the picture on screen, which the display
// then does not show again, so a paused game leaves the machine nearly idle.
constexpr int pulseFramesPerStep = 4;
constexpr int pointerFrame = 1;
constexpr float percent = 100.0f;

bool showMeChosen = false;

void freezeLastPicture() {
    platform::flushInput();
    platform::setClearColor(0, 0, 0);
    screenGrab = platform::grabBackBuffer();
    platform::flushInput();
    platform::setBlend(platform::BlendMode::Alpha);
}

void drawFrozenScene(int phase) {
    platform::clearScreen();
    platform::drawPixmap(screenGrab, 0, 0);
    platform::setColor(0, 0, 0);
    platform::setAlpha(dimmingAlpha);
    platform::drawRect(0, 0, static_cast<float>(platform::displayWidth()),
                       static_cast<float>(platform::displayHeight()));
    platform::setColor(255, 255, 255);
    const int shownPhase = phase - phase % (pulseDegreesPerFrame * pulseFramesPerStep);
    platform::setAlpha(0.5f + 0.25f * shell::sinDeg(static_cast<float>(shownPhase)));
    platform::drawImage(imgComandi, static_cast<float>(screenCenterX - halfSymbolWidth),
                        pauseSymbolY, pauseSymbolFrame);
    platform::setAlpha(1.0f);
}

// The play screen's pause button, bottom right: pressing it again continues.
bool pauseButtonHeld() {
    return platform::mouseDown(platform::kMouseLeft) && platform::pointerX() > pauseButtonLeft &&
           platform::pointerY() > barButtonsTop &&
           platform::pointerY() < screenHeight - fastForwardButtonHeight;
}

// True when the choice ends the pause.
bool actOnPauseChoice(const std::string& choice) {
    if (choice == "MUSIC") {
        musicVolume = menuValue / percent;
        platform::setChannelVolume(musicChannel, musicVolume);
    } else if (choice == "SOUND FX") {
        sfxVolume = menuValue / percent;
        applyPauseScreenVolumes();
    } else if (choice == "YES") {
        gameState = stateTitle;
        return true;
    } else if (choice == "CONTINUE") {
        gameState = statePlay;
        return true;
    } else if (choice == "SHOW ME") {
        showMeChosen = true;
        gameState = statePlay;
        return true;
    }
    return false;
}

// One frame; true when the pause is over.
bool runPauseFrame(int phase) {
    drawFrozenScene(phase);
    bool done = false;
    if (pauseButtonHeld()) {
        gameState = statePlay;
        done = true;
    }
    const std::string choice = tmenu::Update();
    drawQuestionAboveMenu(pauseExitMenu, langText[textLeaveLevelQuestion]);
    if (!choice.empty() && actOnPauseChoice(choice)) done = true;
    platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                        static_cast<float>(platform::pointerY()), pointerFrame);
    // Held, not hit: the Escape that opened the pause was discarded on entry
    // and reads as up until it is pressed again.
    if (platform::keyDown(platform::Key::Escape)) {
        gameState = statePlay;
        done = true;
    }
    platform::flip(-1);
    return done;
}

}  // namespace

bool takeShowMeChoice() {
    const bool chosen = showMeChosen;
    showMeChosen = false;
    return chosen;
}

void runPauseScreen() {
    showMeChosen = false;
    const ShownScreen shown("pause");
    const int t0 = platform::millisecs();
    freezeLastPicture();
    int phase = 0;
    while (!runPauseFrame(phase)) phase += pulseDegreesPerFrame;
    tmenu::ClearAll();
    compensatePause(platform::millisecs() - t0);
    platform::flushInput();
    pauseEndTime = platform::millisecs();
}
