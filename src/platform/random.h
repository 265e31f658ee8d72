#pragma once
// The game's random generator: one seedable stream, so that a run with a
// given --seed draws the same numbers every time.
#include <cstdint>

namespace platform {

void seedRandom(std::uint32_t seed);

// Uniform integer between a and b inclusive, whatever the order of the bounds.
int randomInt(int a, int b);

// Uniform real in [a, b) (or (b, a] when b < a).
float randomFloat(float a, float b);

// Where the stream stands: taken and given back around a run that draws at
// its own seed (a demonstration), so the player's game goes on drawing the
// numbers it would have drawn.
struct RandomState {
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};
RandomState randomState();
void restoreRandomState(const RandomState& saved);

}  // namespace platform
