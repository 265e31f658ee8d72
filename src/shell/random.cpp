#include "shell/random.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace shell {

namespace {

// PCG32 (O'Neill, pcg-random.org, "pcg32_random_r"). Written out here rather
// than taken from <random> distributions, whose output differs between
// standard libraries: a replay with a given seed must deal the same
// commands everywhere.
struct Pcg32 {
    std::uint64_t state = 0;
    std::uint64_t increment = 0;

    void seed(std::uint64_t initState, std::uint64_t sequence) {
        state = 0;
        increment = (sequence << 1u) | 1u;
        next();
        state += initState;
        next();
    }

    std::uint32_t next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }
};

// The stream numbers are fixed; only the seed varies between runs.
constexpr std::uint64_t kRulesStream = 54;
constexpr std::uint64_t kEffectsStream = 55;

Pcg32 makeGenerator(std::uint32_t seed, std::uint64_t stream) {
    Pcg32 generator;
    generator.seed(seed, stream);
    return generator;
}

// An unseeded game still plays the same way every time.
Pcg32 rules = makeGenerator(1, kRulesStream);
Pcg32 effects = makeGenerator(1, kEffectsStream);

// Uniform in [0, range) without modulo bias: draws below the threshold are
// the uneven remainder and are drawn again.
std::uint32_t uniformBelow(Pcg32& generator, std::uint32_t range) {
    std::uint32_t threshold = (0u - range) % range;
    for (;;) {
        std::uint32_t r = generator.next();
        if (r >= threshold) return r % range;
    }
}

int uniformInt(Pcg32& generator, int a, int b) {
    std::int64_t low = std::min(a, b);
    std::int64_t high = std::max(a, b);
    std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    std::uint32_t offset = span > UINT32_MAX
                               ? generator.next()
                               : uniformBelow(generator, static_cast<std::uint32_t>(span));
    return static_cast<int>(low + offset);
}

float uniformFloat(Pcg32& generator, float a, float b) {
    // 24 random bits: every value is exactly representable in a float.
    double unit = static_cast<double>(generator.next() >> 8) / 16777216.0;
    auto value = static_cast<float>(a + (static_cast<double>(b) - a) * unit);
    // Rounding to float may land on the excluded bound; step back inside.
    if (value == b && a != b) value = std::nextafter(b, a);
    return value;
}

// Kept for the whole run: a game reset does not forget it.
std::optional<std::uint32_t> seedFromCommandLine;

}  // namespace

void seedRandom(std::uint32_t seed) {
    rules = makeGenerator(seed, kRulesStream);
    effects = makeGenerator(seed, kEffectsStream);
}

void keepGivenSeed(std::optional<std::uint32_t> seed) { seedFromCommandLine = seed; }
std::optional<std::uint32_t> givenSeed() { return seedFromCommandLine; }

int randomInt(int a, int b) { return uniformInt(rules, a, b); }

float randomFloat(float a, float b) { return uniformFloat(rules, a, b); }

int effectsRandomInt(int a, int b) { return uniformInt(effects, a, b); }

float effectsRandomFloat(float a, float b) { return uniformFloat(effects, a, b); }

RandomState randomState() {
    return {rules.state, rules.increment, effects.state, effects.increment};
}

void restoreRandomState(const RandomState& saved) {
    rules.state = saved.rulesState;
    rules.increment = saved.rulesIncrement;
    effects.state = saved.effectsState;
    effects.increment = saved.effectsIncrement;
}

}  // namespace shell
