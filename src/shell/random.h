#pragma once
// The game's random generator: two seedable streams, so that a run with a
// given --seed draws the same numbers every time. The rules and the level
// set-up draw from one; whatever is only drawn (particles, flickers) draws
// from the other, so a change to how something looks never moves a rule.
#include <cstdint>
#include <optional>

namespace shell {

// Seeds both streams, each from the same seed.
void seedRandom(std::uint32_t seed);

// The seed the run was given on its command line, which every seeding from
// the clock takes instead, so that the run draws the same numbers each
// time; none when the run was given none.
void keepGivenSeed(std::optional<std::uint32_t> seed);
std::optional<std::uint32_t> givenSeed();

// Uniform integer between a and b inclusive, whatever the order of the bounds.
int randomInt(int a, int b);

// Uniform real in [a, b) (or (b, a] when b < a).
float randomFloat(float a, float b);

// The same draws from the effects' stream, for what is only drawn.
int effectsRandomInt(int a, int b);
float effectsRandomFloat(float a, float b);

// Where both streams stand: taken and given back around a run that draws at
// its own seed (a demonstration), so the player's game goes on drawing the
// numbers it would have drawn.
struct RandomState {
    std::uint64_t rulesState = 0;
    std::uint64_t rulesIncrement = 0;
    std::uint64_t effectsState = 0;
    std::uint64_t effectsIncrement = 0;
};
RandomState randomState();
void restoreRandomState(const RandomState& saved);

}  // namespace shell
