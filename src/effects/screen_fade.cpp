// The game-over and quitting fade: the last picture and the music go out
// together in 20 frames.
#include "effects/image_fx.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "shell/game_state.h"

void fadeOutScreen() {
    screenGrab = platform::grabBackBuffer();
    // Unmasked: the capture may hold magenta that must stay visible.
    platform::ImageHandle picture = platform::imageFromPixmap(
        screenGrab, 0, 0, platform::displayWidth(), platform::displayHeight(), 0);
    std::shared_ptr<timagefx> effect = timagefx::Add(picture, 0);
    effect->SetFadeOut(2000);
    effect->AudioFade(musicChannel, musicVolume);
    int done = 0;
    do {
        platform::clearScreen();
        done = timagefx::Update();
        platform::flip(flipMode);
    } while (done != 1);
    timagefx::ClearAll();
    platform::setChannelVolume(musicChannel, musicVolume);
}
