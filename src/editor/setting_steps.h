#pragma once
// How a click steps a setting: numbers within bounds, choices round the ends.
// Values from a file far outside never overflow.
#include <algorithm>

struct StepRule {
    int step;
    int low;
    int high;
};

// Clamped first, so a value from a file far outside never overflows.
inline int steppedWithin(int value, int delta, const StepRule& rule) {
    return std::clamp(std::clamp(value, rule.low, rule.high) + delta * rule.step, rule.low,
                      rule.high);
}

// One step through low..high, round the ends. A value from a file outside
// the range starts again at low (and never overflows when stepped).
inline int wrap(int value, int delta, int low, int high) {
    if (value < low || value > high) return low;
    const int next = value + delta;
    if (next < low) return high;
    if (next > high) return low;
    return next;
}
