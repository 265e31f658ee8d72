/*
 * Turns file names into level numbers and takes the highest one found in the maps folder.
 */
#include "level/level_numbers.h"

#include <algorithm>
#include <charconv>

#include "platform/file.h"

int levelNumberOfFile(const std::string& fileName) {
    const std::string suffix = ".map";
    if (fileName.size() <= suffix.size() || !fileName.ends_with(suffix)) return -1;
    const std::string digits = fileName.substr(0, fileName.size() - suffix.size());
    // "07.map" is not level 7: the game would never ask for that name.
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [next, error] = std::from_chars(digits.data(), end, number);
    // The whole name must be digits: "12a" stops early, a number too big for int gives an error,
    // and "-3" parses but is negative.
    if (error != std::errc() || next != end || number < 0) return -1;
    return number;
}

int highestLevelFileNumber() {
    // Starting at 0 lets the -1 of other names drop out.
    int highest = 0;
    for (const std::string& entry : platform::listDirectory("maps"))
        highest = std::max(highest, levelNumberOfFile(entry));
    return highest;
}
