#pragma once
// A headless play field for the level-object, creature, bonus and walker
// tests: the platform without window, sound or drawing on the stepped clock,
// the play globals at their start values, and small levels built in code.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/game_reset.h"
#include "effects/particles.h"
#include "headless_test_support.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/goals.h"
#include "play/level_objects.h"
#include "play/play_state.h"
#include "play/switch_actions.h"
#include "shell/game_state.h"
#include "shell/random.h"

// An arrow the player has placed on (x, y), there for good.
inline EntityPtr placeArrow(int x, int y, int code) {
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

// The life of a play-field test: the headless platform without drawing, the
// particle styles the play code starts its effects from, the fixture's
// globals reset before and after each test, and a little game time passed.
class HeadlessPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(startHeadlessPlatform());
        resetAll();
        // Some time into the run, so clock values are positive.
        advanceClockSteps(100);
    }

    void TearDown() override {
        resetAll();
        stopHeadlessPlatform();
    }

    // The whole game back to its start values, with the particle styles the
    // play code starts its effects from; tests with several cases also call
    // it between them.
    void resetAll() {
        resetGameState();
        createParticleStyles();
    }
};

// Every play global reset, switches included, and the random generator
// seeded.
class PlayFieldTest : public HeadlessPlayTest {
protected:
    void SetUp() override {
        HeadlessPlayTest::SetUp();
        // After the particle styles have drawn their random numbers, so every
        // test sees the same sequence.
        shell::seedRandom(1234);
    }

    static int tile(int x, int y) { return levelMap.at(x, y, 0).icona; }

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
