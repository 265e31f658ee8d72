/*
 * Runs the particle engine frame by frame: a test makes emitters or particles from a style, runs
 * passes, and reads what is left in particleList. Emitters (tipo 0) and particles live in that one
 * list and count together towards its size and ceiling. A pass updates at the current scroll and
 * then moves the clock on, so the first pass runs at the time of creation. Scroll, frameFactor and
 * the clock are globals that the tests set or advance to steer timing, movement and culling.
 */
#include <cmath>
#include <vector>

#include "effects/particles.h"
#include "effects_test_support.h"
#include "platform/image.h"
#include "shell/random.h"

namespace {

// The frames are 64 pixels wide, which is the number the culling cases are built on.
class ParticlesTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // Strips with as many 64-pixel frames as the presets use.
        imgFxGlobal = strip(16);
        // Sixteen frames, because the star, smoke and arrival animations run up to frame 15.
        imgStar = strip(16);
        imgSmoke = strip(16);
        imgArrived = strip(16);
        // psBonusAnim ends at frame 28, so the strip needs 29.
        imgBonus = strip(29);
        imgResult = strip(4);
    }

    static platform::ImageHandle strip(int frames) {
        return platform::createImage(64, 64, frames, platform::kImageDefaultFlags);
    }

    // A white, still, lasting style without a picture: a 2 x 2 rectangle.
    static PartStyleRef plainStyle() { return tPartStyle::Create(); }

    // A snapshot in list order. The pointers are good only until a pass removes an element, as
    // removed ones are kept and handed out again for new elements.
    static std::vector<tparticle*> elements() {
        std::vector<tparticle*> all;
        for (tparticle* p = particleList.first(); p; p = ParticleList::next(p)) all.push_back(p);
        return all;
    }

    // particleCount() includes emitters, so tests that must tell the two apart use this.
    static int emitterCount() {
        int count = 0;
        for (tparticle* p : elements()) count += p->tipo == 0 ? 1 : 0;
        return count;
    }

    static void pass() {
        // The clock moves after the update, so tests that need the time of a pass read it before
        // calling this.
        tparticle::Update(static_cast<float>(scrollX), static_cast<float>(scrollY));
        nextFrame();
    }
};

TEST_F(ParticlesTest, AnEmitterBurstsOnTheFirstPassAndAOneShotIsGoneAfterIt) {
    tparticle* emitter = tparticle::CreateEmitter(plainStyle(), 100, 100, 15, 500, 0, 0);
    EXPECT_EQ(emitter->tipo, 0);
    EXPECT_EQ(emitter->emitter_status, 1);
    // A timer of 0 leaves the first burst due at once, in spite of the 500 ms delay.
    EXPECT_EQ(emitter->timer, 0);
    pass();
    // The emitter goes in the same pass as its burst, so the 15 counted next are particles alone.
    // The second pass shows that no burst follows.
    EXPECT_EQ(emitterCount(), 0);
    EXPECT_EQ(particleCount(), 15);
    pass();
    EXPECT_EQ(particleCount(), 15);
}

// Emitters and particles stop coming at the ceiling, so the pass stays
// bounded whatever throws dust; what is live runs on.
TEST_F(ParticlesTest, NoMoreThanTheCeilingAreLive) {
    // Filled with emitters on purpose: they use up the ceiling just as particles do.
    for (int i = 0; i < maxParticles; ++i) {
        ASSERT_NE(tparticle::CreateEmitter(plainStyle(), 100, 100, 15, 500, 0, 0), nullptr);
    }
    // At the ceiling both creators return null, so callers must be ready for it.
    EXPECT_EQ(tparticle::CreateEmitter(plainStyle(), 100, 100, 15, 500, 0, 0), nullptr);
    EXPECT_EQ(tparticle::CreateParticle(plainStyle(), 100, 100, 0, 0), nullptr);
    // Each emitter now wants 15 more particles while the list is full, so the pass itself has to
    // cope with refused ones.
    pass();
    EXPECT_LE(particleCount(), maxParticles);
    EXPECT_GT(particleCount(), 0);
}

TEST_F(ParticlesTest, AStaticEmitterBurstsStrictlyMoreThanItsDelayApart) {
    struct Case {
        int delayMs;
        int interval;  // with a 16 ms frame
    };
    // Passes fall on multiples of 16 ms and a burst needs more than the delay. A delay of 96 is
    // exactly six frames, so it waits for the seventh, 112; 125 is first exceeded at 128, and 128
    // itself waits until 144.
    for (const Case& c : {Case{96, 112}, Case{100, 112}, Case{125, 128}, Case{128, 144}}) {
        tparticle::ClearAll();
        // Static(1) keeps the emitter after its burst. The plain particles neither move nor fade,
        // so the count can only grow, and growth marks a burst.
        tparticle::CreateEmitter(plainStyle(), 50, 50, 1, c.delayMs, 0, 0)->Static(1);
        std::vector<int> bursts;
        const int start = platform::millisecs();
        // Forty frames are 640 ms, enough for five bursts even at the longest interval of 144 ms.
        for (int frame = 0; frame < 40; ++frame) {
            const int before = particleCount();
            const int now = platform::millisecs();
            pass();
            if (particleCount() > before) bursts.push_back(now - start);
        }
        ASSERT_GE(bursts.size(), 3u) << c.delayMs;
        EXPECT_EQ(bursts[0], 0) << c.delayMs;
        for (std::size_t i = 1; i < bursts.size(); ++i)
            EXPECT_EQ(bursts[i] - bursts[i - 1], c.interval) << c.delayMs;
        EXPECT_EQ(emitterCount(), 1);
    }
    tparticle::ClearAll();
    EXPECT_EQ(particleCount(), 0);
}

// Alpha loses 1 / n a frame and the particle goes when it is below zero, not at zero. With 50
// steps it needs a 51st. With 130 the rounding of the repeated subtraction already ends below zero
// at step 130, so these numbers depend on float arithmetic and on its order.
TEST_F(ParticlesTest, AFadingParticleIsRemovedAtTheEndOfTheFrameItsAlphaDropsBelowZero) {
    struct Case {
        int n;
        int lastFrame;
    };
    for (const Case& c :
         {Case{50, 51}, Case{100, 101}, Case{130, 130}, Case{200, 201}, Case{440, 441}}) {
        PartStyleRef style = plainStyle();
        style->FadeOut(1, c.n);
        tparticle::CreateParticle(style, 320, 240, 0, 0);
        int frames = 0;
        while (particleCount() > 0 && frames < 1000) {
            pass();
            ++frames;
        }
        EXPECT_EQ(frames, c.lastFrame) << "FadeOut(1, " << c.n << ")";
    }
}

// The preset has looped set to 1, yet the puff ends after frame 7 instead of going back to 0.
TEST_F(ParticlesTest, ASmokePuffPlaysFramesZeroToSevenOnceThenEnds) {
    setupParticleStyles();
    tparticle* puff = tparticle::CreateParticle(psSmokePuff, 320, 300, 0, 0);
    ASSERT_TRUE(puff);
    std::vector<int> shown;
    int lastChange = puff->imageTimer;
    const int speed = puff->ImageSpeed;
    // The particle has its own speed near the style's 125, so the test reads it instead of
    // assuming it.
    EXPECT_NEAR(speed, 125, 10);
    while (particleCount() > 0 && shown.size() < 200) {
        // Read before the pass, because the pass may change the timer or remove the puff.
        lastChange = puff->imageTimer;
        const int now = platform::millisecs();
        pass();
        if (particleCount() == 0) {
            // The end comes by the same rule as a frame change: strictly more than the speed after
            // the last one. The break keeps the removed element from being read below.
            EXPECT_GT(now, lastChange + speed);  // frame 7 would have advanced
            break;
        }
        if (shown.empty() || shown.back() != puff->image) shown.push_back(puff->image);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(particleCount(), 0);
}

// Without a picture the bounds are 0 to 640 and 0 to 480, edges included. A 64-pixel picture
// widens them to -64 to 704 and -64 to 544. Scroll is added first: x 1000 with scroll -360 is 640
// and stays, 1001 is 641 and goes.
TEST_F(ParticlesTest, CullingMarginIsTheImageWidth) {
    struct Case {
        bool image;
        float x, y;
        int scrollX, scrollY;
        bool survives;
    };
    const Case cases[] = {
        {false, 640, 240, 0, 0, true},     {false, 641, 240, 0, 0, false},
        {false, 0, 240, 0, 0, true},       {false, -1, 240, 0, 0, false},
        {false, 320, 0, 0, 0, true},       {false, 320, -1, 0, 0, false},
        {false, 320, 480, 0, 0, true},     {false, 320, 481, 0, 0, false},
        {true, 704, 240, 0, 0, true},      {true, 705, 240, 0, 0, false},
        {true, -64, 240, 0, 0, true},      {true, -65, 240, 0, 0, false},
        {true, 320, -64, 0, 0, true},      {true, 320, -65, 0, 0, false},
        {true, 320, 544, 0, 0, true},      {true, 320, 545, 0, 0, false},
        {false, 1000, 240, -360, 0, true}, {false, 1001, 240, -360, 0, false},
        {true, 320, 900, 0, -356, true},   {true, 320, 901, 0, -356, false},
    };
    for (const Case& c : cases) {
        // The check expects a count of one, so the survivor of the previous case has to go.
        tparticle::ClearAll();
        scrollX = c.scrollX;
        scrollY = c.scrollY;
        PartStyleRef style = plainStyle();
        if (c.image) style->SetImage(imgFxGlobal, 0);
        tparticle::CreateParticle(style, c.x, c.y, 0, 0);
        pass();
        EXPECT_EQ(particleCount() == 1, c.survives)
            << (c.image ? "image " : "no image ") << c.x << ", " << c.y;
    }
}

// New particles join the end of the list. If another element still follows the emitter, the walk
// goes on to reach them and moves them by 1; if the emitter was last, the walk ends there and they
// wait for the next pass.
TEST_F(ParticlesTest, ParticlesMadeDuringAPassAreSteppedInItUnlessTheEmitterWasLast) {
    struct Case {
        bool emitterLast;
        float stepped;  // how far the new particles moved in the pass
    };
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        tparticle::ClearAll();
        PartStyleRef moving = plainStyle();
        moving->SetDirection(1, 0, 0);
        if (c.emitterLast) tparticle::CreateParticle(plainStyle(), 10, 10, 0, 0);
        tparticle::CreateEmitter(moving, 100, 100, 3, 0, 0, 0);
        if (!c.emitterLast) tparticle::CreateParticle(plainStyle(), 10, 10, 0, 0);
        pass();
        int made = 0;
        for (tparticle* p : elements()) {
            // Skips the still particle that is there only to set the emitter's place.
            if (p->stile != moving) continue;
            ++made;
            EXPECT_FLOAT_EQ(p->x, 100 + c.stepped) << "emitter last " << c.emitterLast;
        }
        EXPECT_EQ(made, 3);
    }
}

// Only the movement is scaled by frameFactor; the rest advances once a pass. Five passes give
// alpha 1 - 5/50 = 0.9, rotation 5 * 3 = 15 and size 1 + 5 * 0.1 = 1.5. Gravity builds up to 5 as
// well, though y has not moved.
TEST_F(ParticlesTest, FrameFactorZeroHoldsThePositionButNotTheFade) {
    frameFactor = 0.0f;
    PartStyleRef style = plainStyle();
    style->SetDirection(2, 3, 0);
    style->SetGravity(0, 1);
    style->FadeOut(1, 50);
    style->Rotate(0, 3, 0);
    style->SizeTo(1, 1, 2, 2, 10);
    tparticle* p = tparticle::CreateParticle(style, 100, 100, 0, 0);
    for (int i = 0; i < 5; ++i) pass();
    EXPECT_FLOAT_EQ(p->x, 100);
    EXPECT_FLOAT_EQ(p->y, 100);
    EXPECT_NEAR(p->alpha, 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(p->rot, 15);
    EXPECT_NEAR(p->sx, 1.5f, 1e-5);
    EXPECT_FLOAT_EQ(p->gy, 5);
}

TEST_F(ParticlesTest, PositionFollowsFrameFactorAndGravity) {
    frameFactor = 2.0f;
    PartStyleRef style = plainStyle();
    style->SetDirection(1, 0, 0);
    style->SetGravity(0, 0.5f);
    tparticle* p = tparticle::CreateParticle(style, 100, 100, 0, 0);
    pass();
    pass();
    EXPECT_FLOAT_EQ(p->x, 104);
    // Gravity is added before the move and is not itself scaled: the first pass falls 0.5 * 2, the
    // second 1.0 * 2, which makes 103.
    EXPECT_FLOAT_EQ(p->y, 100 + 0.5f * 2 + 1.0f * 2);
}

TEST_F(ParticlesTest, ASubEmittingParticleGoesFirstAndItsChildrenDoNotEmit) {
    PartStyleRef child = plainStyle();
    child->SetEmitter(plainStyle(), 10);  // would make grandchildren
    PartStyleRef parent = plainStyle();
    // The delay of 40 is first exceeded at 48 ms and again at 96; the next would be 144, after the
    // last pass at 128. Unlike an emitter, a sub-emitting particle does not burst at time 0.
    parent->SetEmitter(child, 40);
    tparticle::CreateParticle(plainStyle(), 0, 0, 0, 0);
    tparticle* p = tparticle::CreateParticle(parent, 200, 200, 0, 0);
    EXPECT_EQ(particleList.first(), p);
    for (int i = 0; i < 9; ++i) pass();  // 0 .. 128 ms: children at 48, 96
    int children = 0;
    for (tparticle* e : elements()) {
        if (e->stile != child) continue;
        ++children;
        // The child style names an emitter of its own, but particles made by another particle drop
        // it, which stops the chain after one generation.
        EXPECT_FALSE(e->emitter_style);
    }
    EXPECT_EQ(children, 2);
}

TEST_F(ParticlesTest, ForcedDirectionReplacesTheStylesVelocity) {
    struct Case {
        int forceFlag;
        float fdx, fdy;
        float dx, dy;
    };
    // A direction other than 0, 0 replaces the style's 3, 4 without the flag. The flag is needed
    // to force standing still, since 0, 0 otherwise means no direction was given.
    const Case cases[] = {{0, 0, 0, 3, 4}, {0, 1, -1, 1, -1}, {1, 0, 0, 0, 0}, {1, 2, 0, 2, 0}};
    for (const Case& c : cases) {
        PartStyleRef style = plainStyle();
        style->SetDirection(3, 4, 0);
        style->FORCE_DIRECTION = c.forceFlag;
        tparticle* p = tparticle::CreateParticle(style, 0, 0, c.fdx, c.fdy);
        EXPECT_FLOAT_EQ(p->dx, c.dx);
        EXPECT_FLOAT_EQ(p->dy, c.dy);
    }
}

TEST_F(ParticlesTest, RandomColourAndDirectionStayInTheirRanges) {
    PartStyleRef style = plainStyle();
    style->RandomColor = 1;
    style->RANDOM_DIRECTION = 1;
    style->SetDirection(0, 0, 2);
    // The fuzz widens the area on both sides: x is 100 - 5 - 1 to 100 + 5 + 1, y is 100 + 10 - 1
    // to 100 + 20 + 1.
    style->EmissionArea(-5, 5, 10, 20, 1);
    for (int i = 0; i < 200; ++i) {
        tparticle* p = tparticle::CreateParticle(style, 100, 100, 0, 0);
        for (int c : p->scol) EXPECT_TRUE(c >= 1 && c <= 255);
        EXPECT_TRUE(std::fabs(p->dx) <= 3 && std::fabs(p->dy) <= 3);
        EXPECT_TRUE(p->x >= 94 && p->x <= 106) << p->x;
        EXPECT_TRUE(p->y >= 109 && p->y <= 121) << p->y;
    }
}

// Particles are only drawn: however many there are, the rules' next random
// numbers are those they would have been without them.
TEST_F(ParticlesTest, ParticlesLeaveTheRulesRandomNumbersAlone) {
    setupParticleStyles();
    auto rulesDraws = [] {
        std::vector<int> draws;
        for (int i = 0; i < 20; ++i) draws.push_back(shell::randomInt(1, 1000));
        return draws;
    };
    shell::seedRandom(11);
    const std::vector<int> quiet = rulesDraws();
    // The same seed again, so the second series can differ only if creating, updating or drawing
    // particles took numbers from this generator.
    shell::seedRandom(11);
    tparticle::CreateEmitter(psStarBurst, 320, 240, 30, 0, 0, 0);
    tparticle::CreateEmitter(psSmokePuff, 100, 100, 10, 0, 0, 0);
    for (int frame = 0; frame < 5; ++frame) pass();
    // Without live particles the comparison below would prove nothing.
    ASSERT_GT(particleCount(), 0);
    EXPECT_EQ(rulesDraws(), quiet);
}

TEST_F(ParticlesTest, FadeInRisesHoldsForItsDurationThenFadesOut) {
    PartStyleRef style = plainStyle();
    style->Duration(160, 0);  // ten frames
    style->FadeIn(0, 4);
    tparticle* p = tparticle::CreateParticle(style, 100, 100, 0, 0);
    std::vector<float> alphas;
    while (particleCount() > 0 && alphas.size() < 100) {
        // Taken before the pass, because the last pass removes the particle.
        alphas.push_back(p->alpha);
        pass();
    }
    // Alpha rises by 1/4 a pass. The duration counts from creation, fade-in included: the pass at
    // 176 ms is the first past 160 and gives the first 0.75 on the way down. The final 0 is still
    // live; one more pass takes it below zero.
    const std::vector<float> expected = {0, 0.25f, 0.5f, 0.75f, 1,     1,    1,     1,
                                         1, 1,     1,    1,     0.75f, 0.5f, 0.25f, 0};
    ASSERT_EQ(alphas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(alphas[i], expected[i], 1e-5) << i;
}

TEST_F(ParticlesTest, ACircularEmitterIsARingOfOutwardEmitters) {
    PartStyleRef style = plainStyle();
    tparticle::CircularEmitter(style, 100, 100, 10, 4, 50);
    const std::vector<tparticle*> ring = elements();
    ASSERT_EQ(ring.size(), 4u);
    // Columns are x, y and direction. The ring starts below the centre, as y grows downwards, and
    // goes on in quarter turns at radius 10. Positions may be off by a pixel, directions hardly at
    // all.
    const float expected[4][4] = {
        {100, 110, 0, 1}, {110, 100, 1, 0}, {100, 90, 0, -1}, {90, 100, -1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ring[i]->x, expected[i][0], 1) << i;
        EXPECT_NEAR(ring[i]->y, expected[i][1], 1) << i;
        EXPECT_NEAR(ring[i]->fdx, expected[i][2], 1e-5) << i;
        EXPECT_NEAR(ring[i]->fdy, expected[i][3], 1e-5) << i;
        EXPECT_EQ(ring[i]->number, 1);
        EXPECT_EQ(ring[i]->del, 50);
    }
}

TEST_F(ParticlesTest, AStoppedEmitterEmitsNothingUntilRunAgain) {
    tparticle* emitter = tparticle::CreateEmitter(plainStyle(), 10, 10, 2, 0, 0, 0);
    emitter->Static(1);
    emitter->Stop();
    pass();
    // The one element is the stopped emitter, which stays listed; after Run its burst of 2 makes
    // three.
    EXPECT_EQ(particleCount(), 1);
    emitter->Run();
    pass();
    EXPECT_EQ(particleCount(), 3);
}

TEST_F(ParticlesTest, RecycledElementsStartBlank) {
    PartStyleRef style = plainStyle();
    // One step takes alpha to 0, which still counts as live; the second pass takes it below and
    // removes the particle.
    style->FadeOut(1, 1);
    style->SetColor(1, 2, 3);
    tparticle::CreateParticle(style, 5, 5, 0, 0);
    pass();
    pass();
    ASSERT_EQ(particleCount(), 0);
    EXPECT_EQ(particleList.spareCount(), 1);
    // The emitter gets the element that was just freed. Colour, fade and end mode must not carry
    // over from the particle before it.
    tparticle* e = tparticle::CreateEmitter(plainStyle(), 7, 7, 1, 0, 0, 0);
    EXPECT_EQ(particleList.spareCount(), 0);
    EXPECT_EQ(e->scol[0], 0);
    EXPECT_EQ(e->alpha_i, 0);
    EXPECT_EQ(e->dead_mode, 0);
}

TEST_F(ParticlesTest, ThePassRestoresTheDrawingState) {
    // Unusual values throughout, so a pass that resets to defaults instead of restoring fails. The
    // style brings its own picture, rotation and size to disturb them.
    platform::setColor(10, 20, 30);
    platform::setAlpha(0.4f);
    platform::setScale(0.5f, 0.5f);
    platform::setRotation(12);
    platform::setBlend(platform::BlendMode::Solid);
    PartStyleRef style = plainStyle();
    style->SetImage(imgFxGlobal, 3);
    style->Rotate(45, 1, 0);
    style->SetSize(2, 2);
    tparticle::CreateParticle(style, 100, 100, 0, 0);
    pass();
    EXPECT_EQ(platform::colorRed(), 10);
    EXPECT_EQ(platform::colorBlue(), 30);
    EXPECT_FLOAT_EQ(platform::getAlpha(), 0.4f);
    EXPECT_FLOAT_EQ(platform::scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(platform::getRotation(), 12);
    EXPECT_EQ(platform::getBlend(), platform::BlendMode::Solid);
}

}  // namespace
