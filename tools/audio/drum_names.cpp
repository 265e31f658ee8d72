/*
 * Turns a drum word from a song into its General MIDI percussion key through one fixed lookup
 * table. The table is built on the first call and shared by later ones.
 */
#include "drum_names.h"

#include <map>

namespace zaudio {

std::optional<int> parseDrumName(const std::string& word) {
    static const std::map<std::string, int> kDrums = {
        {"kick", 36},     {"kick2", 35},    {"rim", 37},      {"snare", 38},   {"clap", 39},
        {"snare2", 40},   {"tom3", 41},     {"hat", 42},      {"tom2", 45},    {"pedal", 44},
        {"ohat", 46},     {"tom1", 48},     {"crash", 49},    {"ride", 51},    {"china", 52},
        {"bell", 53},     {"tamb", 54},     {"splash", 55},   {"cowbell", 56}, {"crash2", 57},
        {"vibraslap", 58},{"ride2", 59},    {"bongo", 60},    {"lbongo", 61},  {"conga", 62},
        {"oconga", 63},   {"lconga", 64},   {"timbale", 65},  {"ltimbale", 66},{"agogo", 67},
        {"lagogo", 68},   {"cabasa", 69},   {"maracas", 70},  {"whistle", 71}, {"guiro", 73},
        {"claves", 75},   {"block", 76},    {"lblock", 77},   {"cuica", 78},   {"triangle", 80},
        {"otriangle", 81},{"shaker", 82},   {"jingle", 83},   {"chimes", 84},  {"castanets", 85},
    };
    // The match is exact and case-sensitive: "snare" gives 38, while "Snare" or an empty word
    // gives no value, so the caller decides how to report it.
    const auto found = kDrums.find(word);
    if (found == kDrums.end()) return std::nullopt;
    return found->second;
}

}  // namespace zaudio
