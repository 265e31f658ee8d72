#include "shell/mathdeg.h"

#include <climits>
#include <cmath>
#include <limits>

namespace shell {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Reduces the angle to the nearest quarter turn plus a remainder within
// +-45 degrees, so right angles give exact 0, 1 and -1 (a walker turned by
// 90 degrees must not drift off its row).
double sineOfDegrees(double degrees) {
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0) turn += 360.0;
    int quarter = static_cast<int>(std::floor((turn + 45.0) / 90.0));
    double rest = (turn - quarter * 90.0) * kRadiansPerDegree;
    switch (quarter % 4) {
        case 0:
            return std::sin(rest);
        case 1:
            return std::cos(rest);
        case 2:
            return -std::sin(rest);
        default:
            return -std::cos(rest);
    }
}

}  // namespace

float sinDeg(float degrees) {
    if (!std::isfinite(degrees)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sineOfDegrees(degrees));
}

float cosDeg(float degrees) {
    if (!std::isfinite(degrees)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sineOfDegrees(degrees + 90.0));
}

float atan2Deg(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) /
                              kRadiansPerDegree);
}

float squareRoot(float value) { return std::sqrt(value); }

// Casting an out-of-range double to int is undefined, so huge values stick
// to the ends of the range and NaN counts as nothing.
int truncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace shell
