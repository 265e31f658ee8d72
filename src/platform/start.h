#pragma once
// The start and stop of the platform services, and what they take from the
// command line, which the game reads (app/launch.h).
#include <string>

namespace platform {

struct PlatformOptions {
    bool debug = false;          // says which renderer the window got
    bool headless = false;       // no window, no sound device
    bool noDraw = false;         // headless and drawing skipped
    int stepMs = 0;              // 0: real clock
    std::string scriptPath;      // empty: no script
    std::string frameStatsPath;  // empty: frame times are not written
    // Where the game's files go, as the game chose them: the data folder
    // ("" the folder the game was started in) and the user folder ("" the
    // data folder itself).
    std::string dataFolder;
    std::string userFolder;
    bool makeUserFolder = false;     // made, with the folders leading to it, when missing
    bool scratchUserFolder = false;  // a throw-away folder instead of userFolder
};

// Chooses the backend and the clock, sets the folders and loads the script.
// Returns false (with a message printed) when the script is malformed.
bool startPlatform(const PlatformOptions& options);
void stopPlatform();
const PlatformOptions& platformOptions();

bool isHeadless();
bool drawingEnabled();

}  // namespace platform
