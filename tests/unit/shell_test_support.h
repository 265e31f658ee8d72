#pragma once
// A headless game for the shell tests: the platform started without window,
// sound or drawing, a 640 x 480 display, every shell global at its start
// value (the whole game reset), and a scratch data folder that the test fills with what it needs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_reset.h"
#include "headless_test_support.h"
#include "level/level_model.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/file.h"
#include "platform/input.h"
#include "play/play_state.h"
#include "shell/game_state.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { startHeadless(true); }

    void TearDown() override {
        platform::setDisplayModeFilter(nullptr);
        stopHeadlessPlatform();
        std::filesystem::current_path(startFolder_);
        platform::setUserDirectory("");
        resetGameState();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    void startHeadless(bool noDraw) {
        ASSERT_TRUE(startHeadlessPlatform({.drawing = !noDraw}));
        resetGameState();
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zorvinks-shell-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The game runs from its run folder, as a player starts it.
        startFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        platform::setDataDirectory("");
        platform::setUserDirectory("");
    }

    std::string path(const std::string& relative) const { return (folder_ / relative).string(); }

    void makeFolder(const std::string& relative) {
        std::filesystem::create_directories(folder_ / relative);
    }

    void writeFile(const std::string& relative, const std::string& bytes) {
        std::filesystem::path target = folder_ / relative;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << bytes;
    }

    std::string readFile(const std::string& relative) const {
        std::ifstream in(folder_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool exists(const std::string& relative) const {
        return std::filesystem::exists(folder_ / relative);
    }

    // Turns the log on into a file of the scratch folder, without the header,
    // so a test sees only the lines its own actions write.
    void captureLog() {
        logEnabled = 1;
        logPath = path("captured_log.txt");
    }

    // The captured log lines, without their time prefix.
    std::vector<std::string> loggedLines() const {
        std::vector<std::string> lines;
        std::string text = readFile("captured_log.txt");
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            const std::string separator = " : ";
            std::size_t cut = line.find(separator);
            lines.push_back(cut == std::string::npos ? line : line.substr(cut + separator.size()));
            start = end + 2;
        }
        return lines;
    }

    std::filesystem::path folder_;
    std::filesystem::path startFolder_;
};
