/*
 * Construction resets the game, starts it headless at 16 ms a step, writes the level and only then
 * points the data directory at it. Destruction detaches that directory and stops the platform
 * before deleting the files.
 */
#pragma once
// A benchmark's own headless game over a level written to a temporary data
// folder as "maps/1.map"; closed and removed again when it goes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_reset.h"
#include "app/launch.h"
#include "platform/display.h"
#include "platform/file.h"

class HeadlessLevelFolder {
public:
    HeadlessLevelFolder(const std::string& name, const std::string& levelText) {
        resetGameState();
        LaunchOptions options;
        options.headless = true;
        options.noDraw = true;
        options.stepMs = 16;
        startWithOptions(options);
        platform::openDisplay(640, 480, false);
        // The process id keeps benchmarks running at the same time out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zorvinks-bench-" + name + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "maps");
        // The temporary stream closes at the end of this statement, so the level is written out
        // before anything loads it; binary mode keeps its line ends unchanged.
        std::ofstream(folder_ / "maps" / "1.map", std::ios::binary) << levelText;
        platform::setDataDirectory(folder_.string());
    }
    ~HeadlessLevelFolder() {
        platform::setDataDirectory("");
        platform::closeDisplay();
        platform::stopPlatform();
        std::filesystem::remove_all(folder_);
    }
    // A copy's destructor would stop the platform and delete the folder while the other object
    // still used them.
    HeadlessLevelFolder(const HeadlessLevelFolder&) = delete;
    HeadlessLevelFolder& operator=(const HeadlessLevelFolder&) = delete;

private:
    std::filesystem::path folder_;
};
