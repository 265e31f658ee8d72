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

}  // namespace platform
