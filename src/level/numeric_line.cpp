/*
 * Reads a number in one pass from left to right and reports no error: "12abc" gives 12, "-" gives
 * 0.
 */
#include "level/numeric_line.h"

#include <climits>
#include <cstdint>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int numericLine(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    // Counted past the 32-bit range only as far as needed to know it overflowed.
    std::int64_t magnitude = 0;
    // One more than the magnitude of INT_MIN, so -2147483648 is still read exactly. The last
    // multiplication starts from at most 2147483648, so the magnitude stays far inside 64 bits.
    constexpr std::int64_t beyondRange = std::int64_t{INT_MAX} + 2;
    for (; i < line.size() && isDigit(line[i]); ++i) {
        if (magnitude < beyondRange) magnitude = magnitude * 10 + (line[i] - '0');
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
