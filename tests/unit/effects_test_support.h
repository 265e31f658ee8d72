#pragma once
// A headless game for the effects tests: a 640 x 480 display drawn into the
// software canvas, the stepped clock, every shell and effects global at its
// start value.
#include <gtest/gtest.h>

#include <string>

#include "app/game_reset.h"
#include "effects/effects_state.h"
#include "headless_test_support.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "shell/game_state.h"

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(startHeadlessPlatform({.drawing = true}));
        resetGameState();
        frameFactor = 1.0f;
    }

    void TearDown() override {
        resetGameState();
        stopHeadlessPlatform();
    }

    // One displayed frame's worth of game time.
    static void nextFrame() { platform::advanceClockOneStep(); }

    // Half a second of tone; silent runs time it on the game clock.
    static platform::SoundHandle beep() {
        return platform::loadSound(std::string(ZORVINKS_FIXTURES) + "/beep.ogg");
    }
    static constexpr int kBeepMs = 500;
};
