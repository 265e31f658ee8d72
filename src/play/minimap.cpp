// The minimap: one pixel per cell of layer 0 in minimapImage, drawn eight
// times enlarged with the bases and walkers on top. It covers at most the
// 64 x 64 cells the image holds; cells beyond are not shown.
#include <cstdint>

#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "play/field_view.h"
#include "shell/game_state.h"
#include "shell/mathdeg.h"

namespace {

constexpr std::uint32_t pixelNoFloor = 0x00000000;
constexpr std::uint32_t pixelFloor = 0xFF008800;
constexpr std::uint32_t pixelCleared = 0xFF000000;
constexpr int minimapScale = 8;
constexpr int minimapTop = 200;
constexpr int minimapRightMargin = 20;
constexpr int markerSize = 4;

// Writes pixelFor(cell) for every cell of the level that the image holds.
template <class PixelFor>
void writeMinimap(PixelFor pixelFor) {
    if (levelMap.empty()) return;
    platform::PixelLock lock = platform::lockImage(minimapImage, 0);
    if (!lock.pixels) return;
    for (int y = 0; y < mapHeight && y < lock.height; ++y) {
        for (int x = 0; x < mapWidth && x < lock.width; ++x) {
            lock.pixels[y * lock.pitch + x] = pixelFor(x, y);
        }
    }
    platform::unlockImage(minimapImage);
}

// Codes outside the table keep whatever colour was set before.
void setMarkerColour(int colour) {
    if (colour < 0 || colour >= colourCount) return;
    const RgbColour& c = minimapColours[colour];
    platform::setColor(c.r, c.g, c.b);
}

}  // namespace

void buildMinimap() {
    writeMinimap([](int x, int y) {
        bool floor = levelMap.contains(x, y, 0) && levelMap.at(x, y, 0).icona != tileNoFloor;
        return floor ? pixelFloor : pixelNoFloor;
    });
}

void clearMinimap() {
    writeMinimap([](int, int) { return pixelCleared; });
}

void drawMinimap() {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setScale(minimapScale, minimapScale);
    int ox = platform::displayWidth() - 2 * platform::imageWidth(minimapImage) - minimapRightMargin;
    platform::drawImage(minimapImage, static_cast<float>(ox), minimapTop, 0);
    platform::setScale(1, 1);
    for (const EntityPtr& base : baseList) {
        setMarkerColour(base->par1);
        platform::drawRect(static_cast<float>(ox + base->x * minimapScale),
                           static_cast<float>(base->y * minimapScale + minimapTop), markerSize,
                           markerSize);
    }
    // Float sums: a walker sent off the grid may sit far away until it falls.
    for (const EntityPtr& walker : walkerList) {
        setMarkerColour(walker->valore);
        float x = static_cast<float>(ox) + shell::truncToInt(walker->xpixel / 8.0);
        float y = shell::truncToInt(walker->ypixel / 8.0) + static_cast<float>(minimapTop);
        platform::drawRect(x, y, markerSize, markerSize);
    }
    platform::setColor(255, 255, 255);
}
