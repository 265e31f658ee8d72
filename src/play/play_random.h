#pragma once
// The play code's random integer: uniform between a and b inclusive, in either
// order, from the game's one seedable stream (so --seed replays a level).
#include "platform/random.h"

inline int randomInt(int a, int b) { return platform::randomInt(a, b); }
