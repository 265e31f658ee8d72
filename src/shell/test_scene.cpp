/*
 * Runs a self-contained loop that opens a display, loads a handful of assets and redraws them from
 * the millisecond clock. Positions, angles and picture numbers are worked out afresh from that one
 * time value, so the only animation state carried between frames is when the next chime is due.
 * Drawing settings such as scale, rotation and alpha stay in force between calls, so each drawing
 * step puts them back to neutral. A script can ask for the clock, frame count and pointer
 * position.
 */
#include "shell/test_scene.h"

#include <string>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/start.h"
#include "shell/embedded_logo.h"
#include "shell/mathdeg.h"
#include "shell/random.h"

namespace {

using namespace platform;

struct SceneAssets {
    ImageHandle logo;      // built in, filtered
    ImageHandle walkers;   // masked strip
    ImageHandle tiles;     // filtered strip
    ImageHandle hand;
    ImageHandle checker;   // made in code, always there
    FontHandle font;
    SoundHandle chime;
    ChannelHandle channel;
};

// A two-tone checker drawn into a blank image, so the scene shows something
// even when no picture could be loaded.
ImageHandle makeChecker() {
    ImageHandle image = createImage(32, 32, 1, kImageDynamic);
    PixelLock lock = lockImage(image, 0);
    // A failed lock still hands back the image, just without the pattern.
    if (!lock.pixels) return image;
    for (int y = 0; y < lock.height; ++y) {
        for (int x = 0; x < lock.width; ++x) {
            // Squares are 16 pixels wide. At x = 20, y = 5 the sum is 1 + 0, odd, so the lighter
            // tone; at x = 20, y = 20 it is 2, so the dark one.
            bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            lock.pixels[y * lock.pitch + x] = dark ? 0xFF1E2A44u : 0xFF26365Au;
        }
    }
    unlockImage(image);
    return image;
}

SceneAssets loadSceneAssets() {
    SceneAssets assets;
    setMaskColor(255, 0, 255);
    assets.logo = loadStripFromMemory(embeddedLogoPng, embeddedLogoPngSize, 128, 128, 0, 4, 7);
    assets.walkers = loadStrip("gfx/player_1.png", 32, 32, 0, 64, 7);
    assets.tiles = loadStrip("gfx/back_1.png", 64, 64, 0, 64, 7);
    assets.hand = loadStrip("gfx/hand.png", 64, 64, 0, 4, 7);
    assets.checker = makeChecker();
    assets.font = loadFont("gfx/zeroes.TTF", 18);
    setFont(assets.font);
    assets.chime = loadSound("music/o_go.ogg");
    assets.channel = allocateChannel();
    setChannelVolume(assets.channel, 0.5f);
    return assets;
}

void drawOutlinedText(const std::string& text, float y) {
    float x = static_cast<float>(displayWidth() / 2 - textWidth(text) / 2);
    setColor(12, 12, 12);
    // Four dark copies, each one pixel off, go down first; the light copy drawn last covers their
    // middle and leaves a rim. The colour ends as white, not as what it was before.
    drawString(text, x + 1, y);
    drawString(text, x - 1, y);
    drawString(text, x, y + 1);
    drawString(text, x, y - 1);
    setColor(255, 240, 160);
    drawString(text, x, y);
    setColor(255, 255, 255);
}

void drawScene(const SceneAssets& assets, int now) {
    setBlend(BlendMode::Solid);
    // Moves one pixel every 40 ms and wraps at the checker's own width of 32, so the pattern joins
    // up: 1240 ms gives 31, 1280 ms gives 0.
    tileImage(assets.checker, static_cast<float>(now / 40 % 32), 0);
    setBlend(BlendMode::Alpha);

    // A row of tiles (filtered strip).
    for (int i = 0; i < 8; ++i) drawImage(assets.tiles, 64.0f + i * 64, 300, i);

    // The logo, turning slowly about its centre.
    centreImageHandle(assets.logo);
    // 0.02 degrees per millisecond is a full turn in 18 seconds, while the picture changes every
    // 500 ms.
    setRotation(static_cast<float>(now) * 0.02f);
    drawImage(assets.logo, 110, 140, (now / 500) % 4);
    setRotation(0);

    // A ring of walkers (masked strip), rotated, scaled and faded.
    centreImageHandle(assets.walkers);
    for (int i = 0; i < 12; ++i) {
        // Twelve walkers 30 degrees apart fill the circle, which turns once in 7.2 seconds.
        // Doubling the angle for the scale makes the size swing between 0.5 and 1.5 twice round
        // the ring: 45 degrees gives 1.5, 135 gives 0.5.
        float angle = i * 30.0f + now * 0.05f;
        float scale = 1.0f + 0.5f * shell::sinDeg(angle * 2);
        setScale(scale, scale);
        setRotation(angle);
        setAlpha(0.4f + 0.05f * i);
        drawImage(assets.walkers, 440 + 110 * shell::cosDeg(angle),
                  150 + 100 * shell::sinDeg(angle), (i * 4 + now / 120) % 64);
    }
    setScale(1, 1);
    setRotation(0);
    setAlpha(1);

    setColor(40, 160, 90);
    setAlpha(0.6f);
    drawRect(20, 380, 600, 70);
    setAlpha(1);
    setColor(255, 255, 255);

    drawOutlinedText("Zorvinks - platform test scene", 390);
    // A hex escape takes in every hex digit after it, so the literal has to be cut after \xC7 and
    // \xFC, where the "a" and "b" would otherwise join the escape.
    drawOutlinedText("\xC7" "a marche: \xE9" "t\xE9" ", na\xEF" "ve, \xFC" "ber", 418);

    drawImage(assets.hand, static_cast<float>(pointerX()), static_cast<float>(pointerY()), 0);
}

void writeSceneState(const ScriptCommand& command) {
    writeScriptFile(command, "{\"scene\": \"test\", \"clock\": " + std::to_string(millisecs()) +
                                 ", \"frame\": " + std::to_string(flipCount()) +
                                 ", \"pointerX\": " + std::to_string(pointerX()) +
                                 ", \"pointerY\": " + std::to_string(pointerY()) + "}\n");
}

}  // namespace

int runTestScene() {
    if (!openDisplay(640, 480, false)) return 1;
    setWindowTitle("Zorvinks 1.11 - test scene");
    hidePointer();
    SceneAssets assets = loadSceneAssets();
    // No game runs to answer "state": the scene writes its own.
    addScriptVerbs({{"state", 1, ScriptArgs::Path, writeSceneState}});

    int nextChime = 0;
    for (;;) {
        int now = millisecs();
        // The next chime is counted from now, not from when this one was due, so a long stall
        // leads to one late chime and no burst of missed ones.
        if (now >= nextChime) {
            playOnChannel(assets.channel, assets.chime);
            nextChime = now + 2000;
        }
        clearScreen();
        drawScene(assets, now);
        // Tested after drawing but before the flip, so the last frame drawn is never flipped.
        if (keyHit(Key::Escape) || closeRequested()) break;
        flip(-1);
    }
    closeDisplay();
    return 0;
}
