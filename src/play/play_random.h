#pragma once
// The play code's random integer: uniform between a and b inclusive, in either
// order, from the rules' seedable stream (so --seed replays a level). What is
// only drawn uses shell::effectsRandomInt instead.
#include "shell/random.h"

inline int randomInt(int a, int b) { return shell::randomInt(a, b); }

// The rules give their chances as a number drawn in 1..10 beating a bar:
// true `times` times in ten, from one draw.
constexpr int kChanceDraws = 10;
inline bool chanceInTen(int times) { return randomInt(1, kChanceDraws) > kChanceDraws - times; }
