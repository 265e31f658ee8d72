#pragma once
// Trigonometry in degrees and the truncation rule used everywhere:
// real to integer drops the fraction (2.7 -> 2, -2.7 -> -2).

namespace shell {

float sinDeg(float degrees);
float cosDeg(float degrees);
float atan2Deg(float y, float x);
float squareRoot(float value);
int truncToInt(double value);

}  // namespace shell
