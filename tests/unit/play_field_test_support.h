#pragma once
// A headless play field for the level-object, creature and bonus tests: the
// platform without window, sound or drawing on a 16 ms clock, every play
// global at its start value, and small levels built in code.
#include <gtest/gtest.h>

#include <array>

#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/launch.h"
#include "platform/random.h"
#include "play/goals.h"
#include "play/level_objects.h"
#include "play/play_state.h"
#include "play/switch_actions.h"
#include "screens/title_screen.h"
#include "shell/game_state.h"

class PlayFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::LaunchOptions options;
        options.headless = true;
        options.noDraw = true;
        options.stepMs = 16;
        ASSERT_TRUE(platform::startPlatform(options));
        ASSERT_TRUE(platform::openDisplay(640, 480, false));
        createParticleStyles();
        resetAll();
        platform::seedRandom(1234);
        // Some time into the run, so clock values are positive.
        for (int i = 0; i < 100; ++i) platform::advanceClockOneStep();
    }

    void TearDown() override {
        resetAll();
        platform::closeDisplay();
        platform::stopPlatform();
    }

    static void resetAll() {
        resetShellState();
        resetLevelModel();
        resetPlayState();
        resetGoals();
        resetLevelObjects();
        setSwitchModals(nullptr, nullptr);
        tparticle::ClearAll();
        gameMode = 1;
        paintMode = 0;
        sequenceDone = 0;
    }

    // A level of floor tiles (frame 1) on layer 0 and nothing on layer 1.
    static void makeLevel(int width, int height) {
        levelMap.reset(width, height, 2);
        mapWidth = width;
        mapHeight = height;
        mapLayers = 2;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) levelMap.at(x, y, 0).icona = 1;
        }
    }

    static int tile(int x, int y) { return levelMap.at(x, y, 0).icona; }

    static EntityPtr placeArrow(int x, int y, int code) {
        auto command = std::make_shared<tentity>();
        command->tipo = kindPlacedCommand;
        command->x = x;
        command->y = y;
        command->valore = code;
        command->duration = durationPermanent;
        command->ogg_link = entityList.pushBack(command);
        command->my_link = placedCommandList.pushBack(command);
        return command;
    }

    static void waitMs(int ms) {
        int until = platform::millisecs() + ms;
        while (platform::millisecs() < until) platform::advanceClockOneStep();
    }

    static int emittersOf(const PartStyleRef& style) {
        int count = 0;
        for (const tparticle* p = particleList.first(); p; p = ParticleList::next(p)) {
            if (p->tipo == 0 && p->stile == style) ++count;
        }
        return count;
    }

    static int countKind(const EntityList& list, int tipo) {
        int count = 0;
        for (const EntityPtr& e : list) count += e->tipo == tipo ? 1 : 0;
        return count;
    }
};
