#pragma once
// Local date and time as text. Month and day names are always English,
// whatever locale the player's machine uses, so log names stay stable.
#include <string>

namespace platform {

// strftime-style pattern on the current local time (%d %b %Y %H:%M:%S ...).
std::string formatLocalTime(const std::string& pattern);

}  // namespace platform
