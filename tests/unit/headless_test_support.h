#pragma once
// The headless game as the unit tests start it: no window and no sound
// device, a clock that moves one fixed step per frame so every run sees the
// same times, and small levels built in code.
#include <gtest/gtest.h>

#include <string>

#include "app/launch.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"

// Game time per frame: a 60 Hz frame, rounded down to whole milliseconds.
constexpr int kTestStepMs = 16;

struct HeadlessSetup {
    // Draw into the software canvas. Tests that never look at pixels leave it
    // off, and the drawing calls then cost nothing.
    bool drawing = false;
    int width = 640;
    int height = 480;
};

// Starts the platform on the stepped clock and opens the display. Use it
// under ASSERT_TRUE, so a fixture stops setting up when there is no display.
inline ::testing::AssertionResult startHeadlessPlatform(const HeadlessSetup& setup = {}) {
    LaunchOptions options;
    options.headless = true;
    options.noDraw = !setup.drawing;
    options.stepMs = kTestStepMs;
    // The test's own folder for both layers, even where the game is installed.
    options.dataDir = ".";
    if (!startWithOptions(options)) {
        return ::testing::AssertionFailure() << "the headless platform did not start";
    }
    if (!platform::openDisplay(setup.width, setup.height, false)) {
        return ::testing::AssertionFailure()
               << "no " << setup.width << " x " << setup.height << " display";
    }
    return ::testing::AssertionSuccess();
}

// Also puts the real clock back, so a later test of the same run that does
// not start the platform does not find time frozen.
inline void stopHeadlessPlatform() {
    platform::closeDisplay();
    platform::stopPlatform();
    platform::useSteppedClock(0);
}

// Frames pass without anything being drawn.
inline void advanceClockSteps(int steps) {
    for (int i = 0; i < steps; ++i) platform::advanceClockOneStep();
}

// At least `ms` of game time passes, in whole steps.
inline void advanceClockMs(int ms) {
    const int until = platform::millisecs() + ms;
    while (platform::millisecs() < until) platform::advanceClockOneStep();
}

// The canvas as a new frame starts: every pixel black.
inline void clearToBlack() {
    platform::setClearColor(0, 0, 0);
    platform::clearScreen();
}

// A width x height level with floor (tile frame 1) on layer 0 and the other
// layers empty.
inline void makeLevel(int width, int height, int layers = 2) {
    levelMap.reset(width, height, layers);
    mapWidth = width;
    mapHeight = height;
    mapLayers = layers;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) levelMap.at(x, y, 0).icona = 1;
    }
}

// Runs an action with standard output captured, so the game's console echo
// does not mix with the test report; returns what was printed. Assertions
// stay outside the action, or their messages would be captured too.
template <class Action>
std::string quietly(Action action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
