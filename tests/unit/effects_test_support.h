#pragma once
// A headless game for the effects tests: a 640 x 480 display drawn into the
// software canvas, a clock that moves 16 ms per frame, every shell and
// effects global at its start value.
#include <gtest/gtest.h>

#include <string>

#include "effects/effects_state.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/launch.h"
#include "shell/game_state.h"

class EffectsTest : public ::testing::Test {
protected:
    static constexpr int kStepMs = 16;

    void SetUp() override {
        platform::LaunchOptions options;
        options.headless = true;
        options.stepMs = kStepMs;
        ASSERT_TRUE(platform::startPlatform(options));
        ASSERT_TRUE(platform::openDisplay(640, 480, false));
        platform::resetDrawState();
        resetShellState();
        resetEffectsState();
        frameFactor = 1.0f;
    }

    void TearDown() override {
        resetEffectsState();
        resetShellState();
        platform::closeDisplay();
        platform::stopPlatform();
        platform::useSteppedClock(0);
    }

    // One displayed frame's worth of game time.
    static void nextFrame() { platform::advanceClockOneStep(); }
    static void advanceMs(int ms) {
        for (int waited = 0; waited < ms; waited += kStepMs) nextFrame();
    }

    // Half a second of tone; silent runs time it on the game clock.
    static platform::SoundHandle beep() {
        return platform::loadSound(std::string(ZORVINKS_FIXTURES) + "/beep.ogg");
    }
    static constexpr int kBeepMs = 500;
};

// Runs an action with standard output captured; returns what was printed.
template <class Action>
std::string printedBy(Action action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
