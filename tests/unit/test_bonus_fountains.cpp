// The corner fountains of the bonus games spray for the whole game, not
// just once at its start.
#include <vector>

#include "bonus/bonus_screen.h"
#include "effects/particle_styles.h"
#include "effects/particles.h"
#include "effects_test_support.h"
#include "platform/image.h"
#include "shell/assets.h"

namespace {

class BonusFountainsTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        for (platform::ImageHandle* strip :
             {&imgFxGlobal, &imgStar, &imgSmoke, &imgArrived, &imgBonus, &imgResult})
            *strip = platform::createImage(32, 32, 30, platform::kImageDefaultFlags);
        createParticleStyles();
        setupParticleStyles();
    }

    static int emitterCount() {
        int count = 0;
        for (tparticle* p = particleList.first(); p; p = ParticleList::next(p))
            count += p->tipo == 0 ? 1 : 0;
        return count;
    }
};

TEST_F(BonusFountainsTest, TheCornerFountainsKeepSprayingAfterTheirFirstBursts) {
    constexpr int sparksPerBurst = 2;
    constexpr int framesPerSecond = 1000 / 16;
    startBonusFountains(sparksPerBurst);
    ASSERT_EQ(emitterCount(), 2);
    // A fountain bursts every 300 ms: count the frames in which new sparks
    // appear during the tenth second of a game, long after the first bursts
    // (about three; sparks dying in the same frame may hide one).
    int burstFrames = 0;
    for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
        const int before = particleCount();
        tparticle::Update(0, 0);
        nextFrame();
        if (frame >= 9 * framesPerSecond && particleCount() > before) ++burstFrames;
    }
    EXPECT_GE(burstFrames, 2);
    EXPECT_EQ(emitterCount(), 2);
    tparticle::ClearAll();
    EXPECT_EQ(emitterCount(), 0);
}

}  // namespace
