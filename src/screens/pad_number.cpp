/*
 * Right-aligns a number by keeping the last characters of a space-padded text: 12345 at width 3
 * gives 345.
 */
#include <string>

#include "screens/score_report.h"

std::string padNumber(int n, int width) {
    const std::string text = std::string(11, ' ') + std::to_string(n);
    if (width <= 0) return "";
    if (width >= static_cast<int>(text.size())) return text;
    return text.substr(text.size() - static_cast<std::size_t>(width));
}
