// The tile layers of the play field and the scene redraw behind modal screens.
#include "play/field_view.h"

#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/draw.h"
#include "play/command_bar.h"
#include "play/goals.h"
#include "shell/frame_step.h"
#include "shell/game_state.h"
#include "shell/mathdeg.h"

int frameCounter;

namespace {

// A tile is drawn only while its corner is near the screen; the bounds are
// those of the 640 x 480 layout, with a margin for the 800 x 600 one.
constexpr int cullLow = -74;
constexpr int cullHighX = 704;
constexpr int cullHighY = 544;

bool tileInView(int sx, int sy) {
    return sx > cullLow && sx < cullHighX && sy > cullLow && sy < cullHighY;
}

// The paint mark is drawn for every painted cell, in view or not, so the
// pulse does not depend on where the player has scrolled.
void drawPaintMark(float sx, float sy) {
    platform::setAlpha(0.7f + 0.5f * shell::sinDeg(static_cast<float>(frameCounter)));
    platform::drawImage(imgTiles, sx, sy, tilePaintMark);
    platform::setAlpha(1.0f);
}

}  // namespace

void drawMapLayer(int layer) {
    frameCounter += 1;
    if (levelMap.empty()) return;
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    bool markPaint = paintMode == 1 && layer == 0;
    for (int x = 0; x < mapWidth; ++x) {
        for (int y = 0; y < mapHeight; ++y) {
            // A grid smaller than its stated size (a refused file) has no such cell.
            if (!levelMap.contains(x, y, layer)) continue;
            int sx = x * cellPixels + scrollX;
            int sy = y * cellPixels + scrollY;
            const tmappa& cell = levelMap.at(x, y, layer);
            if (tileInView(sx, sy)) {
                platform::drawImage(imgTiles, static_cast<float>(sx), static_cast<float>(sy),
                                    cell.icona);
            }
            if (markPaint && cell.tipo == paintDone) {
                drawPaintMark(static_cast<float>(sx), static_cast<float>(sy));
            }
        }
    }
}

void drawPlayScene(int mode) {
    drawWorldBackground();
    drawMapLayer(0);
    if (mode == 1) drawMapLayer(1);
    stepFrameFactor();
    drawGlyphRow();
    tparticle::Update(static_cast<float>(scrollX), static_cast<float>(scrollY));
    if (mode == 0) drawMapLayer(1);
    drawGoals();
    drawLives();
    drawHud();
}
