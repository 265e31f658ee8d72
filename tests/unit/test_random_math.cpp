/*
 * Checks the seeded random numbers and the trigonometry in degrees that the game's rules rely on.
 * The generator is shared state, so each random test seeds it before drawing and does not depend
 * on the order of tests. Seeding restarts two streams at once, one for rules and one for effects,
 * and the tests hold them apart. Results that must be identical everywhere are compared exactly;
 * other angles and roots are allowed float rounding.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "shell/mathdeg.h"
#include "shell/random.h"

namespace {

// Reseeds on every call, so two calls can be compared whatever was drawn before.
std::vector<int> draw(std::uint32_t seed, int count) {
    shell::seedRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(shell::randomInt(0, 1000000));
    return values;
}

// The full int range returns the raw generator output, which must match the
// published PCG32 reference stream (seed 42, stream 54): replays recorded on
// one machine must deal the same commands on every other.
TEST(Random, MatchesThePcg32ReferenceStream) {
    const std::uint32_t reference[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                       0x83d2f293, 0xbfa4784b, 0xcbed606e};
    shell::seedRandom(42);
    for (std::uint32_t raw : reference) {
        // The lowest int is added to the raw value: 0xa15c02b7 is 2707161783 and becomes
        // 559678135. The sum is done in 64 bits because the raw value may not fit an int.
        std::int64_t expected = static_cast<std::int64_t>(raw) + INT_MIN;
        EXPECT_EQ(shell::randomInt(INT_MIN, INT_MAX), expected);
    }
}

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(draw(7, 50), draw(7, 50));
    EXPECT_NE(draw(7, 50), draw(8, 50));
}

TEST(Random, IntegersCoverTheWholeInclusiveRangeInEitherOrder) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{2, 5}, {5, 2}, {-3, 3}, {7, 7}};
    shell::seedRandom(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        std::set<int> seen;
        for (int i = 0; i < 1000; ++i) seen.insert(shell::randomInt(c.a, c.b));
        EXPECT_EQ(*seen.begin(), std::min(c.a, c.b));
        EXPECT_EQ(*seen.rbegin(), std::max(c.a, c.b));
        // With both ends seen, this count proves that no integer between them is missing: -3..3
        // must give seven values. A thousand draws make a chance miss negligible.
        EXPECT_EQ(static_cast<int>(seen.size()), std::abs(c.b - c.a) + 1);
    }
}

TEST(Random, RealsStayInTheHalfOpenRange) {
    shell::seedRandom(3);
    for (int i = 0; i < 1000; ++i) {
        float up = shell::randomFloat(1.0f, 2.0f);
        EXPECT_GE(up, 1.0f);
        EXPECT_LT(up, 2.0f);
        // With the bounds reversed, the first one is still the included end and the second the
        // excluded one, so 5 may come up and 2 may not.
        float down = shell::randomFloat(5.0f, 2.0f);
        EXPECT_LE(down, 5.0f);
        EXPECT_GT(down, 2.0f);
    }
    EXPECT_EQ(shell::randomFloat(4.0f, 4.0f), 4.0f);
}

// What is only drawn draws from a stream of its own, seeded with the rules'
// one: effects may come and go without moving a rule's numbers, and still
// repeat with the seed.
TEST(Random, EffectsDrawFromTheirOwnSeededStream) {
    const std::vector<int> rulesAlone = draw(7, 50);
    shell::seedRandom(7);
    std::vector<int> rulesBetweenEffects;
    std::vector<int> effects;
    for (int i = 0; i < 50; ++i) {
        effects.push_back(shell::effectsRandomInt(0, 1000000));
        // The result is thrown away; the call only moves the effects stream between two draws of
        // the rules.
        shell::effectsRandomFloat(0.0f, 1.0f);
        rulesBetweenEffects.push_back(shell::randomInt(0, 1000000));
    }
    EXPECT_EQ(rulesBetweenEffects, rulesAlone);
    EXPECT_NE(effects, rulesAlone);

    // One call to seedRandom must restart the effects as well, so the same mix of calls gives the
    // same numbers.
    shell::seedRandom(7);
    std::vector<int> effectsAgain;
    for (int i = 0; i < 50; ++i) {
        effectsAgain.push_back(shell::effectsRandomInt(0, 1000000));
        shell::effectsRandomFloat(0.0f, 1.0f);
    }
    EXPECT_EQ(effectsAgain, effects);
}

TEST(MathDeg, TruncationDropsTheFraction) {
    struct Case {
        double value;
        int expected;
    };
    // Truncation goes toward zero, so -2.7 gives -2, where rounding down would give -3. Converting
    // a double outside the int range is undefined in C++, so such values stop at the nearest limit
    // and NaN gives 0.
    const Case cases[] = {
        {2.7, 2},
        {-2.7, -2},
        {0.0, 0},
        {-0.5, 0},
        {1e20, INT_MAX},
        {-1e20, INT_MIN},
        {2147483647.0, INT_MAX},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::truncToInt(c.value), c.expected) << c.value;
}

TEST(MathDeg, RightAnglesAreExact) {
    struct Case {
        float degrees, sine, cosine;
    };
    // Compared without tolerance: going through radians, the cosine of 90 would come out as a tiny
    // nonzero number. 450 and -90 check that angles outside one turn, or below zero, are exact
    // too.
    const Case cases[] = {{0, 0, 1},    {90, 1, 0},   {180, 0, -1},
                          {270, -1, 0}, {-90, -1, 0}, {450, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(shell::sinDeg(c.degrees), c.sine) << c.degrees;
        EXPECT_EQ(shell::cosDeg(c.degrees), c.cosine) << c.degrees;
    }
    EXPECT_FLOAT_EQ(shell::sinDeg(30), 0.5f);
    EXPECT_FLOAT_EQ(shell::cosDeg(60), 0.5f);
    EXPECT_FLOAT_EQ(shell::sinDeg(-135), -std::sqrt(0.5f));
}

TEST(MathDeg, ArcTangentAndRootGiveDegreesAndRoots) {
    // The first argument is y and the second x, so (1, 0) points along positive y and gives 90.
    EXPECT_FLOAT_EQ(shell::atan2Deg(1, 0), 90);
    EXPECT_FLOAT_EQ(shell::atan2Deg(0, -1), 180);
    EXPECT_FLOAT_EQ(shell::atan2Deg(-1, 0), -90);
    EXPECT_FLOAT_EQ(shell::atan2Deg(1, 1), 45);
    EXPECT_FLOAT_EQ(shell::squareRoot(9), 3);
}

}  // namespace
