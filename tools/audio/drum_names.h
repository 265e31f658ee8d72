// Readable names for the General MIDI percussion keys used on drum tracks.
#pragma once

#include <optional>
#include <string>

namespace zaudio {

std::optional<int> parseDrumName(const std::string& word);

}  // namespace zaudio
