/*
 * Splits a menu-only frame around whatever the caller draws itself. The pattern has to be painted
 * first because it would cover anything drawn before it, and the menu is updated before the hand
 * so that the hand stays on top. Only end shows the picture, and the pattern offset is the one
 * piece of state carried from one frame to the next.
 */
#include "screens/menu_screen_frame.h"

#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/game_complete.h"
#include "screens/menu.h"
#include "screens/title_header.h"
#include "shell/game_state.h"

namespace {

constexpr int patternCell = 64;
constexpr int patternFrames = 4;
constexpr int patternFrame = 2;
constexpr int pointerFrame = 1;
// Pixels the pattern slides each frame.
constexpr float patternStep = 1.0f;

}  // namespace

MenuScreenFrame::MenuScreenFrame()
    : pattern_(
          platform::loadStrip("gfx/sfondo.png", patternCell, patternCell, 0, patternFrames, -1)) {}

void MenuScreenFrame::begin() {
    platform::tileImage(pattern_, offset_, 0, patternFrame);
    // Half the display width less half the image width centres the header.
    drawTitleHeader(platform::displayWidth() / 2 - platform::imageWidth(imgTitle) / 2, 0);
    platform::setColor(255, 255, 255);
}

std::string MenuScreenFrame::menuAndPointer() {
    const std::string choice = tmenu::Update();
    platform::setColor(255, 255, 255);
    platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                        static_cast<float>(platform::pointerY()), pointerFrame);
    platform::setBlend(platform::BlendMode::Alpha);
    // Asked again in every frame, so the song starts over once it has run out.
    if (!platform::channelPlaying(musicChannel)) platform::playOnChannel(musicChannel, titleSong);
    if (platform::closeRequested()) quitGame();
    return choice;
}

void MenuScreenFrame::end() {
    offset_ += patternStep;
    platform::flip(-1);
}
