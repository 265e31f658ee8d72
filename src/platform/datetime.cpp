#include "platform/datetime.h"

#include <ctime>
#include <vector>

namespace platform {

namespace {

const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// The English text for a name conversion, or nullptr for any other one.
// Only the names are ours; numbers and the rest stay with strftime.
const char* englishName(char conversion, const std::tm& time, std::string& scratch) {
    const char* month = kMonthNames[time.tm_mon % 12];
    const char* day = kDayNames[time.tm_wday % 7];
    switch (conversion) {
        case 'B':
            return month;
        case 'A':
            return day;
        case 'b':
        case 'h':
            scratch.assign(month, 3);
            return scratch.c_str();
        case 'a':
            scratch.assign(day, 3);
            return scratch.c_str();
        default:
            return nullptr;
    }
}

// Rewrites the pattern with the names spelled out, leaving every other
// conversion (and "%%") for strftime.
std::string substituteNames(const std::string& pattern, const std::tm& time) {
    std::string out;
    std::string scratch;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        std::size_t conversion = i + 1;
        // %Eb and %Ob are the locale's alternative forms of the same names.
        bool modified = pattern[conversion] == 'E' || pattern[conversion] == 'O';
        if (modified && conversion + 1 < pattern.size()) ++conversion;
        if (const char* name = englishName(pattern[conversion], time, scratch)) {
            out += name;
        } else {
            out.append(pattern, i, conversion - i + 1);
        }
        i = conversion;
    }
    return out;
}

std::string runStrftime(const std::string& pattern, const std::tm& time) {
    // A trailing space tells an empty result apart from a buffer too small.
    std::string format = pattern + " ";
    std::vector<char> buffer(format.size() * 4 + 64);
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::size_t length = std::strftime(buffer.data(), buffer.size(), format.c_str(), &time);
        if (length > 0) return std::string(buffer.data(), length - 1);
        buffer.resize(buffer.size() * 4);
    }
    return "";
}

}  // namespace

std::string formatLocalTime(const std::string& pattern) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return runStrftime(substituteNames(pattern, local), local);
}

}  // namespace platform
