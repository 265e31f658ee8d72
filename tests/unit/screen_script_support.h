#pragma once
// Driving a modal screen from a test: script lines scheduled a few frames
// ahead of now, and snapshots of what the screen shows taken by the script's
// "state" verb while the screen's own loop runs.
#include <functional>
#include <string>
#include <vector>

#include "app/script_verbs.h"
#include "platform/display.h"
#include "platform/image.h"
#include "platform/script.h"
#include "screens/menu.h"
#include "screens/shown_screen.h"
#include "screens/title_screen.h"
#include "shell_test_support.h"

struct ScreenSnapshot {
    std::string screen;
    std::vector<MenuRowInfo> rows;
    int gameState = 0;
    bool highScores = false;  // the title shows the table instead of its menu

    std::vector<std::string> keys() const {
        std::vector<std::string> list;
        for (const MenuRowInfo& row : rows) list.push_back(row.key);
        return list;
    }
};

class ScreenScriptTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        resetMenus();
        screenWidth = 640;
        screenHeight = 480;
        screenCenterX = 320;
        screenCenterY = 240;
        fullScreen = 0;
        // The real menu strip's size: 128 x 32 buttons.
        imgMenu = platform::createImage(128, 32, 14, 0);
        setStateWriter([this] {
            snapshots.push_back(
                {shownScreen(), currentMenuRows(), gameState, titleShowsHighScores});
            if (onSnapshot) onSnapshot();
            return std::string("{}");
        });
    }
    void TearDown() override {
        platform::setScript({});
        setStateWriter(nullptr);
        resetMenus();
        ShellTest::TearDown();
    }

    // Lines "+N verb args": N frames after now.
    void schedule(const std::vector<std::string>& lines) {
        const int now = platform::scriptFrameNumber();
        std::string script;
        for (const std::string& line : lines) {
            const std::size_t space = line.find(' ');
            const int offset = std::stoi(line.substr(1, space - 1));
            script += std::to_string(now + offset) + line.substr(space) + "\n";
        }
        const platform::ScriptParse parsed = platform::parseScript(script);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        platform::setScript(parsed.commands);
    }

    // A click at (x, y) on frame +N, and a snapshot two frames later.
    static std::vector<std::string> clickThenLook(int frame, int x, int y) {
        const std::string at = "+" + std::to_string(frame);
        const std::string later = "+" + std::to_string(frame + 2);
        return {at + " mouse " + std::to_string(x) + " " + std::to_string(y), at + " click left",
                later + " state snapshot.json"};
    }

    std::vector<ScreenSnapshot> snapshots;
    std::function<void()> onSnapshot;
};
