#pragma once
// Command-line options of the game binary, and the start of a run with
// them: the folders it uses, the platform services, its random seed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/start.h"

struct LaunchOptions {
    bool debug = false;     // "DEBUG" in any case
    int debugCount = 0;     // how many times DEBUG was given
    bool headless = false;  // no window, no sound device
    bool noDraw = false;    // headless and drawing skipped
    bool seedGiven = false;
    std::uint32_t seed = 0;
    int stepMs = 0;  // 0: real clock
    std::string scriptPath;
    int level = 0;               // 0: normal start
    int gameMode = -1;           // with level: the rules to play by; -1 the usual
    bool demo = false;           // with level: its demonstration first, as "Show me" plays it
    std::string dataDir;         // empty: the current folder
    bool testScene = false;      // show the platform test scene instead of the game
    std::string frameStatsPath;  // empty: frame times are not written
};

struct LaunchParse {
    bool ok = true;
    std::string error;
    LaunchOptions options;
};
// Unknown arguments are ignored, as the game always did; a known option
// with a missing or bad value is an error.
LaunchParse parseLaunchOptions(const std::vector<std::string>& args);

// Chooses the data and user folders, starts the platform services and
// seeds the random streams when a seed was given. Returns false (with a
// message printed) when the script is malformed.
bool startWithOptions(const LaunchOptions& options);
