#pragma once
// What every reader fuzzer shares: a headless game without window, sound or
// drawing, running in its own scratch run folder, and a way to put the
// fuzzer's bytes where the game will look for its file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_reset.h"
#include "app/launch.h"
#include "platform/display.h"
#include "platform/file.h"

namespace fuzz {

inline std::filesystem::path& runFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Starts the platform and makes a run folder with the game's folders in it.
inline void startHeadlessGame() {
    // As the game starts: every global at its start value.
    resetGameState();
    LaunchOptions options;
    options.headless = true;
    options.noDraw = true;
    options.stepMs = 16;
    if (!startWithOptions(options) || !platform::openDisplay(640, 480, false)) std::abort();
    runFolder() =
        std::filesystem::temp_directory_path() / ("zorvinks-fuzz-" + std::to_string(getpid()));
    for (const char* sub : {"maps", "game", "user"})
        std::filesystem::create_directories(runFolder() / sub);
    platform::setDataDirectory(runFolder().string());
    platform::setUserDirectory("");
}

// The bytes as the file at `relative` inside the run folder.
inline void placeFile(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(runFolder() / relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void placeText(const std::string& relative, const std::string& text) {
    placeFile(relative, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

inline std::string asText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
