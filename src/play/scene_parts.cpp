// The parts of the play scene that the play frame and the redraw behind
// modal screens both draw.
#include "platform/draw.h"
#include "platform/image.h"
#include "play/field_view.h"
#include "play/play_state.h"
#include "shell/game_state.h"

void drawWorldBackground() {
    platform::setBlend(platform::BlendMode::Solid);
    if (worldBackground) worldBackground->render();
    // Alpha is set even without a background, because drawGlyphRow and drawLives set no blend mode
    // themselves.
    platform::setBlend(platform::BlendMode::Alpha);
}

void drawGlyphRow() {
    if (sequenceMode != 1) return;
    platform::setScale(0.5f, 0.5f);
    for (int i = 1; i <= sequenceLength; ++i) {
        float x = static_cast<float>(i * 32 + 30);
        platform::setColor(255, 255, 255);
        platform::drawImage(imgComandi, x, 1, 12);
        // With sequenceLength 5 and sequenceProgress 2, glyphs 1 and 2 are drawn at full colour
        // and 3 to 5 dimmed.
        if (i <= sequenceProgress) {
            platform::setColor(255, 255, 255);
        } else {
            platform::setColor(64, 64, 64);
        }
        platform::drawImage(imgEnemies, x, 1, 31 + i);
    }
    // Colour and scale persist between draw calls, so both are put back for whatever is drawn
    // next.
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
}

void drawLives() {
    for (int j = 0; j < lives; ++j)
        platform::drawImage(imgGeneric, static_cast<float>(j * 20), 0, 3);
}
