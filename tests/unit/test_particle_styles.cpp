/*
 * Checks particle styles from two sides. The preset table is compared field by field with what
 * setupParticleStyles builds, and styles made by hand are put through their setters to fix the
 * per-step values those derive. The presets, the picture handles and styleList are globals shared
 * by the tests, so the fixture fills the picture handles before a test sets up the presets. Two
 * tests go further and run particles made from a style, to see what size they reach and what they
 * still hold once the styles are cleared.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "effects/particles.h"
#include "effects_test_support.h"
#include "platform/image.h"

namespace {

class ParticleStylesTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // Each handle gets a strip from its own createImage call, so a style that took the wrong
        // picture shows up in the comparison. Thirty frames cover the highest frame in the table,
        // 28 in psBonusAnim.
        for (platform::ImageHandle* strip :
             {&imgFxGlobal, &imgStar, &imgSmoke, &imgArrived, &imgBonus, &imgResult})
            *strip = platform::createImage(32, 32, 30, platform::kImageDefaultFlags);
        // Set before the presets are made; the psScreenRain row spans -320 to 320, the same
        // half-width.
        screenCenterX = 320;
    }
};

// A marker, not a speed: a row with it in dx has neither dx nor dy compared. No row may use 99 as
// a real dx.
constexpr float kRandom = 99;  // set-up draws it

// Style and picture are pointers to the globals because the table is built before either exists;
// the test dereferences them after set-up.
struct Preset {
    const char* name;
    PartStyleRef* style;
    platform::ImageHandle* picture;
    // A frame of -1 marks an animated row, which plays first to last; still rows name their frame
    // and leave the range at 0.
    int frame, first, last, looped;
    int dur;
    float dx, dy, speedFuzz;
    int randomDirection, randomColour;
    float ex1, ex2, ey1, ey2, areaFuzz;
    float gravityY;
    // sx_i and sy_i are growth per step, written as total change over step count: 0.9f / 100 takes
    // a size from 0.1 to 1 in 100 steps.
    float sx, sy, sx_i, sy_i;
    float rotStep, rotFuzz;
    float alpha_i;
};

// The preset table, one row per style: still frames or animation ranges,
// durations, directions, areas, gravity, sizes, turns and fades.
// clang-format off
const Preset kPresets[] = {
    // name, style, picture, frame, first, last, looped, dur, dx, dy, speed fuzz,
    // random direction, random colour, area x1, x2, y1, y2, fuzz, gravity y,
    // sx, sy, sx_i, sy_i, rotation step, fuzz, alpha_i
    {"psFinaleSparks", &psFinaleSparks, &imgFxGlobal, 11, 0, 0, 0, 1000, 0, 0, 5, 1, 1,
     0, 0, 0, 0, 0, 0, 0.1f, 0.1f, 0.9f / 100, 0.9f / 100, -1, 2, 0},
    {"psSparkleDrift", &psSparkleDrift, &imgFxGlobal, 11, 0, 0, 0, 1000, 0, -1, -1.5f, 0, 0,
     -32, 32, -16, 16, 0, 0, 0.4f, 0.4f, 0, 0, -1, 2, -1.0f / 50},
    {"psScreenRain", &psScreenRain, &imgFxGlobal, 2, 0, 0, 0, 250, 0, 1, 2, 0, 0,
     -320, 320, -8, 8, 0, 0, 1, 1, 0, 0, -5, 2, -1.0f / 440},
    {"psResultZoom", &psResultZoom, &imgResult, 0, 0, 0, 0, 250, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f / 440, 0.5f / 440, 0, 0, -1.0f / 440},
    {"psBonusRise", &psBonusRise, &imgBonus, 1, 0, 0, 0, 1000, 0, -1, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0.1f, 0.1f, 1.9f / 80, 1.9f / 80, 0, 0, -1.0f / 130},
    {"psBonusAnim", &psBonusAnim, &imgBonus, -1, 24, 28, 0, 1000, 0, -1, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0.1f, 0.1f, 1.9f / 80, 1.9f / 80, 0, 0, -1.0f / 130},
    {"psSmokePuff", &psSmokePuff, &imgSmoke, -1, 0, 7, 1, 100, 0, -1, 2, 0, 0,
     -8, 8, -8, 8, 5, 0.01f, 1, 1, 0, 0, 0, 0, 0},
    {"psSmokeCloud", &psSmokeCloud, &imgSmoke, -1, 0, 7, 1, 100, 0, -1, 2, 0, 0,
     -32, 32, -32, 32, 5, 0.01f, 1, 1, 0, 0, 0, 0, 0},
    {"psSmokeDark", &psSmokeDark, &imgSmoke, -1, 8, 15, 1, 200, 0, -1, 2, 0, 0,
     -8, 8, -8, 8, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {"psDustTrail", &psDustTrail, &imgFxGlobal, 1, 0, 0, 0, 50, 0, -0.5f, 1, 0, 0,
     -16, 16, -4, 4, 0, 0, 1, 1, 0, 0, 2, 2, -1.0f / 50},
    {"psArrivalFlash", &psArrivalFlash, &imgArrived, -1, 0, 5, 1, 200, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, -1.0f / 200},
    {"psColourPop", &psColourPop, &imgFxGlobal, 0, 0, 0, 0, 100, 0, -1, 2, 0, 1,
     -32, 32, 0, 16, 0, 0, 0.1f, 0.1f, 0.9f / 100, 0.9f / 100, -1, 2, -1.0f / 100},
    {"psShrinkGlow", &psShrinkGlow, &imgFxGlobal, 11, 0, 0, 0, 100, 0, -1, 2, 0, 0,
     -32, 32, 0, 16, 0, 0, 1, 1, -0.9f / 100, -0.9f / 100, -1, 1.5f, -1.0f / 100},
    {"psStarShower", &psStarShower, &imgStar, -1, 0, 15, 0, 1000, 0, 1, 2, 0, 0,
     -300, 300, -8, 8, 0, 0.1f, 1, 1, 0, 0, 0, 0, 0},
    {"psRingGrow", &psRingGrow, &imgFxGlobal, 12, 0, 0, 0, 400, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0.5f, 0.5f, 3.5f / 400, 3.5f / 400, 1, 2, -1.0f / 100},
    {"psStarBurst", &psStarBurst, &imgStar, -1, 0, 15, 0, 1000, kRandom, kRandom, 2, 1, 0,
     0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {"psColourFountain", &psColourFountain, &imgFxGlobal, 0, 0, 0, 0, 1000, 0, 0, -2, 0, 1,
     -32, 32, -32, 32, 0, -0.1f, 0.1f, 0.1f, 1.9f / 100, 1.9f / 100, -1, 2, 0},
    {"psColourSpark", &psColourSpark, &imgFxGlobal, 12, 0, 0, 0, 1000, 0, -0.5f, 0, 0, 1,
     -5, 5, -5, 5, 0, 0, 0.1f, 0.1f, 1.4f / 100, 1.4f / 100, -1, 2, -1.0f / 130},
    {"psArrivalWide", &psArrivalWide, &imgArrived, -1, 8, 15, 1, 200, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 1.5f, 1.8f, 0, 0, 0, 0, -1.0f / 200},
    {"psColourFountainSmall", &psColourFountainSmall, &imgFxGlobal, 0, 0, 0, 0, 1000, 0, 0, -2,
     0, 1, -16, 16, -8, 8, 0, -0.1f, 0.1f, 0.1f, 0.9f / 100, 0.9f / 100, -1, 2, 0},
};
// clang-format on

TEST_F(ParticleStylesTest, EveryPresetIsSetUpAsTabled) {
    // A new preset needs a row above and a higher count at the end of this test.
    createParticleStyles();
    quietly([] { setupParticleStyles(); });
    for (const Preset& p : kPresets) {
        SCOPED_TRACE(p.name);
        // Stops the test here, since the next line would dereference an empty style.
        ASSERT_TRUE(*p.style);
        const tPartStyle& s = **p.style;
        EXPECT_EQ(s.imagePointer, *p.picture);
        EXPECT_EQ(s.image, p.frame);
        EXPECT_EQ(s.imageStart, p.first);
        EXPECT_EQ(s.ImageEnd, p.last);
        EXPECT_EQ(s.imageLooped, p.looped);
        // The same for still presets as for animated ones, so the table has no column for it.
        EXPECT_EQ(s.ImageSpeed, 125);
        EXPECT_EQ(s.dur, p.dur);
        if (p.dx != kRandom) {
            EXPECT_FLOAT_EQ(s.dx, p.dx);
            EXPECT_FLOAT_EQ(s.dy, p.dy);
        }
        EXPECT_FLOAT_EQ(s.speed_fuzzy, p.speedFuzz);
        EXPECT_EQ(s.RANDOM_DIRECTION, p.randomDirection);
        EXPECT_EQ(s.RandomColor, p.randomColour);
        EXPECT_FLOAT_EQ(s.ex1, p.ex1);
        EXPECT_FLOAT_EQ(s.ex2, p.ex2);
        EXPECT_FLOAT_EQ(s.ey1, p.ey1);
        EXPECT_FLOAT_EQ(s.ey2, p.ey2);
        EXPECT_FLOAT_EQ(s.emiss_fuzzy, p.areaFuzz);
        EXPECT_FLOAT_EQ(s.gx_i, 0);
        EXPECT_FLOAT_EQ(s.gy_i, p.gravityY);
        EXPECT_FLOAT_EQ(s.sx, p.sx);
        EXPECT_FLOAT_EQ(s.sy, p.sy);
        // The steps are quotients, and a different order of rounding can change their last bits.
        // The tolerance stays far below the smallest non-zero step, 0.5 / 440 or about 0.0011.
        EXPECT_NEAR(s.sx_i, p.sx_i, 1e-6);
        EXPECT_NEAR(s.sy_i, p.sy_i, 1e-6);
        EXPECT_FLOAT_EQ(s.rot, 0);
        EXPECT_FLOAT_EQ(s.rot_fuz, p.rotFuzz);
        // The turn is drawn around the tabled step: -1 with fuzz 2 may give anything from -3 to 1.
        // With fuzz 0 the match must be exact.
        EXPECT_LE(std::fabs(s.rot_i - p.rotStep), p.rotFuzz);
        EXPECT_FLOAT_EQ(s.alpha, 1);
        EXPECT_NEAR(s.alpha_i, p.alpha_i, 1e-7);
        EXPECT_EQ(s.ALPHA_MODE, p.alpha_i != 0 ? 1 : 0);
        EXPECT_EQ(s.scol[0], 255);
    }
    // psShrinkGlow is made twice: twenty-one styles in all.
    EXPECT_EQ(styleList.size(), 21);
}

// The two helpers number differently: a bonus kind is the frame itself (7 gives 7), while a result
// kind counts from one (3 gives frame 2).
TEST_F(ParticleStylesTest, TwoPresetsAreRepointedWhileTheGameRuns) {
    quietly([] { setupParticleStyles(); });
    showBonusKindOnRise(7);
    EXPECT_EQ(psBonusRise->imagePointer, imgBonus);
    EXPECT_EQ(psBonusRise->image, 7);
    showResultKindOnZoom(3);
    EXPECT_EQ(psResultZoom->imagePointer, imgResult);
    EXPECT_EQ(psResultZoom->image, 2);
}

// A size never stops growing, so a zoom that aims past the picture's own size
// ends up drawing it blown up and blurred. The result picture is never drawn
// larger than it was made, and it does reach about its own size.
TEST_F(ParticleStylesTest, TheResultPictureIsNeverDrawnLargerThanItsOwnSize) {
    quietly([] { setupParticleStyles(); });
    showResultKindOnZoom(2);
    tparticle::CreateEmitter(psResultZoom, 320, 240, 10, 200, 0, 0);
    float largest = 0;
    // Growth and fade both take 440 steps, so the size goes from 0.5 to 1 just as alpha runs out.
    // A thousand frames outlast that.
    for (int frame = 0; frame < 1000; ++frame) {
        tparticle::Update(0, 0);
        nextFrame();
        for (tparticle* p = particleList.first(); p; p = ParticleList::next(p))
            if (p->tipo != 0 && p->alpha > 0) largest = std::max(largest, p->sx);
    }
    // The margin is smaller than one growth step (0.5 / 440 is about 0.00114), so even a single
    // visible step past full size fails.
    EXPECT_LE(largest, 1.0f + 1e-3f);
    // Size 0.95 is reached after 396 of the 440 steps, so a fade that ends much too early fails
    // here.
    EXPECT_GE(largest, 0.95f);
}

TEST_F(ParticleStylesTest, StepCountMinusOneMeansTheDuration) {
    PartStyleRef s = tPartStyle::Create();
    // Duration comes first because the calls below with -1 divide by it: SizeTo from 1 to 3 gives
    // 2 / 200 a step.
    s->Duration(200, 0);
    s->SizeTo(1, 1, 3, 5, -1);
    s->RotateTo(0, 100, -1);
    s->FadeOut(1, -1);
    EXPECT_FLOAT_EQ(s->sx_i, 2.0f / 200);
    EXPECT_FLOAT_EQ(s->sy_i, 4.0f / 200);
    EXPECT_FLOAT_EQ(s->rot_i, 0.5f);
    EXPECT_EQ(s->ROTATION_MODE, 1);
    EXPECT_FLOAT_EQ(s->alpha_i, -1.0f / 200);
    s->FadeIn(0.5f, -1);
    EXPECT_FLOAT_EQ(s->alpha_i, 0.5f / 200);
    // FadeIn clears the mode 1 that FadeOut had set. Mode 0 is also what a style without a fade
    // has, so only a positive alpha_i tells a fade-in apart.
    EXPECT_EQ(s->ALPHA_MODE, 0);
    // From -5 to 1 in one step would be a step of 6.
    s->FadeIn(-5, 1);
    EXPECT_FLOAT_EQ(s->alpha_i, 1.0f);  // at most 1
}

TEST_F(ParticleStylesTest, DurationFuzzIsDrawnOnceForTheWholeStyle) {
    PartStyleRef s = tPartStyle::Create();
    for (int i = 0; i < 50; ++i) {
        // The draw replaces dur itself, within 1000 plus or minus 30, while dur_fuzzy keeps the
        // width. Repeating the call draws again, so fifty rounds probe the range.
        s->Duration(1000, 30);
        EXPECT_EQ(s->dur_fuzzy, 30);
        EXPECT_TRUE(s->dur >= 970 && s->dur <= 1030) << s->dur;
    }
}

TEST_F(ParticleStylesTest, ResetCopyAndTheOperationsThatDoNothing) {
    PartStyleRef s = tPartStyle::Create();
    s->SetColor(1, 2, 3);
    s->RandomColor = s->RANDOM_DIRECTION = 1;
    s->RotateTo(0, 10, 5);
    s->FadeOut(0.5f, 10);
    // Switches the mode to 2 but leaves the starting alpha of 0.5 from FadeOut, as the copy shows
    // below.
    s->AlphaFade(0, 1, 10);
    EXPECT_EQ(s->ALPHA_MODE, 2);
    PartStyleRef copy = s->Copy();
    // The copy is not entered in styleList; only the style from Create counts.
    EXPECT_EQ(styleList.size(), 1);
    EXPECT_EQ(copy->scol[2], 3);
    EXPECT_FLOAT_EQ(copy->alpha, 0.5f);
    s->Reset();
    EXPECT_EQ(s->RandomColor + s->RANDOM_DIRECTION + s->ROTATION_MODE, 0);
    EXPECT_FLOAT_EQ(s->alpha, 1);
    EXPECT_FLOAT_EQ(s->alpha_i, 0);
    EXPECT_EQ(s->scol[0], 255);
    EXPECT_EQ(copy->scol[0], 1);  // the copy stands alone
    // These calls return 0 and serve as placeholders; the sum is a short way to check them
    // together.
    EXPECT_EQ(s->Save("x") + s->Load("x") + s->Size() + s->DirectionTo() + s->OnDestroy(), 0);
}

TEST_F(ParticleStylesTest, AMissingPictureIsReportedAndDrawsRectangles) {
    PartStyleRef s = tPartStyle::Create();
    EXPECT_EQ(quietly([&] { s->SetImage(nullptr, 3); }), "NO IMAGE\n");
    // A frame of -1 reports the missing picture twice, a plain frame once.
    EXPECT_EQ(quietly([&] { s->SetImage(nullptr, -1); }), "NO IMAGE\nNO IMAGE\n");
    EXPECT_EQ(quietly([&] { s->SetAnimImage(1, nullptr, 0, 3, 100); }), "NO IMAGE!\n");
    tparticle* p = tparticle::CreateParticle(s, 10, 10, 0, 0);
    // Without a picture the width is 0. The particle stands inside the screen, so the pass below
    // must keep it.
    EXPECT_EQ(p->imgx, 0);
    tparticle::Update(0, 0);
    EXPECT_EQ(particleCount(), 1);
}

TEST_F(ParticleStylesTest, ClearingTheStylesLeavesNoParticleHoldingOne) {
    PartStyleRef s = tPartStyle::Create();
    s->SetImage(imgStar, 1);
    // Gives the particle a third reference to lose, besides its style and its picture.
    s->SetEmitter(tPartStyle::Create(), 50);
    tparticle* p = tparticle::CreateParticle(s, 10, 10, 0, 0);
    // The particle itself stays: p is read after this call, so clearing the styles must empty its
    // references without freeing the element.
    tPartStyle::ClearAll();
    EXPECT_TRUE(styleList.empty());
    EXPECT_FALSE(p->stile);
    EXPECT_FALSE(p->imagePointer);
    EXPECT_FALSE(p->emitter_style);
}

}  // namespace
