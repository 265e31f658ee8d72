/*
 * Opens the display and publishes its mode, size and centre in globals. setupDisplay closes the
 * old display, tries the modes in turn, logs the result and copies the real size once one has
 * opened. It then hides the pointer and selects the small font, whether or not a display opened.
 * resetDisplayGlobals sets the values that hold before the first setup.
 */
#include "shell/display_setup.h"

#include <algorithm>
#include <string>

#include "platform/display.h"
#include "platform/font.h"
#include "platform/input.h"
#include "shell/assets.h"
#include "shell/game_log.h"

int fullScreen;
int largeDisplay;
int screenWidth;
int screenHeight;
int screenCenterX;
int screenCenterY;
int flipMode;
float fpsSetting;

namespace {

// The requested mode at 640 x 480 first, whichever mode was asked for, then
// the two 800 x 600 fallbacks; every attempt leaves its line in the log.
bool openWithFallbacks(int mode) {
    bool opened = false;
    if (mode == 0) {
        opened = platform::openDisplay(640, 480, false);
        fullScreen = 0;
        largeDisplay = 0;
        logLine("Window mode...");
    } else {
        opened = platform::openDisplay(640, 480, true);
        fullScreen = 1;
        largeDisplay = 0;
        logLine("Full screen mode...");
    }
    if (opened) return true;

    // Reached from either mode, so a failed full screen request is also tried in a window first.
    largeDisplay = 800;
    fullScreen = 0;
    opened = platform::openDisplay(800, 600, false);
    logLine("Window 640x480 failed -> open in 800x600");
    if (opened) return true;

    logLine("Failed 800x600 -> try FULL SCREEN 800x600");
    opened = platform::openDisplay(800, 600, true);
    fullScreen = 1;
    return opened;
}

void logDisplayFigures(bool opened) {
    logLine("Start graphics : " + std::to_string(opened ? 0 : 1));
    logLine("Graphics width : " + std::to_string(platform::displayWidth()));
    logLine("Graphics height: " + std::to_string(platform::displayHeight()));
    logLine("Graphics depth : " + std::to_string(platform::displayDepth()));
    logLine("Graphics hertz : " + std::to_string(platform::displayRefresh()));
    logLine(std::string(33, '-'));
}

void selectSmallFont() {
    // fontSmall is kept between calls, so a later mode change reuses it, and the load is tried
    // again only while it is still empty.
    if (!fontSmall) fontSmall = platform::loadFont(kFontFile, kSmallFontSize, true);
    if (fontSmall) {
        platform::setFont(fontSmall);
        logLine("Font attivato!");
    } else {
        logLine("Non riesco a carica il font...");
    }
}

}  // namespace

void setupDisplay(int mode) {
    // Out-of-range modes are accepted: -3 becomes 0, 5 becomes 1.
    mode = std::clamp(mode, 0, 1);
    logLine("Video mode.." + std::to_string(mode));
    platform::closeDisplay();
    bool opened = openWithFallbacks(mode);
    logDisplayFigures(opened);
    // With no display at all the layout keeps its last size, so screen
    // positions stay sane while the game runs blind.
    if (opened) {
        // Taken from the display, not from the request: after a fallback to 800 x 600 the centre
        // is 400, 300.
        screenCenterX = platform::displayWidth() / 2;
        screenCenterY = platform::displayHeight() / 2;
        screenWidth = platform::displayWidth();
        screenHeight = platform::displayHeight();
    }
    platform::hidePointer();
    selectSmallFont();
}

void resetDisplayGlobals() {
    fullScreen = -1;
    largeDisplay = 0;
    screenWidth = 640;
    screenHeight = 480;
    // The centre stays 0, 0 until setupDisplay succeeds, though the size already reads 640 x 480.
    screenCenterX = 0;
    screenCenterY = 0;
    flipMode = -1;
    fpsSetting = fpsSettingAtStart;
}
