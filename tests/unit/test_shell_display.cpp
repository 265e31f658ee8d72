// setupDisplay: 640 x 480 in the requested mode, then an 800 x 600 window,
// then 800 x 600 full screen, each attempt in the log.
#include <functional>

#include "platform/display.h"
#include "shell/display_setup.h"
#include "shell_test_support.h"

namespace {

using Accept = std::function<bool(int, int, bool)>;

// Case lines are compared whole, so the log's separator must be exactly 33 dashes.
const std::string kDashes(33, '-');

// One call of setupDisplay: the requested mode, the sizes the platform will grant, and the globals
// and log lines expected afterwards. largeDisplay is not a flag: it is 0 after a 640 x 480 start
// and 800 after any fallback.
struct DisplayCase {
    const char* name;
    int mode;
    // Asked with width, height and full screen. The cases with an empty function expect the first
    // attempt to open.
    Accept accept;
    int fullScreen;
    int largeDisplay;
    int width;
    int height;
    // Only the beginning of the log. The last two cases stop after two lines, since they check
    // just how an out-of-range mode is clamped to 0 or 1.
    std::vector<std::string> lines;
};

class DisplaySetupTest : public ShellTest {};

// Refuses both 640 x 480 and the 800 x 600 window, so only the third attempt can succeed.
bool only800Full(int w, int, bool full) { return w == 800 && full; }

TEST_F(DisplaySetupTest, FallbackOrderAndLogLines) {
    const DisplayCase cases[] = {
        {"window",
         0,
         nullptr,
         0,
         0,
         640,
         480,
         {"Video mode..0", "Window mode...", "Start graphics : 0", "Graphics width : 640",
          "Graphics height: 480", "Graphics depth : 32", "Graphics hertz : 60", kDashes}},
        {"full screen",
         1,
         nullptr,
         1,
         0,
         640,
         480,
         {"Video mode..1", "Full screen mode...", "Start graphics : 0", "Graphics width : 640",
          "Graphics height: 480", "Graphics depth : 32", "Graphics hertz : 60", kDashes}},
        {"window refused at 640x480",
         0,
         [](int w, int, bool) { return w != 640; },
         0,
         800,
         800,
         600,
         {"Video mode..0", "Window mode...", "Window 640x480 failed -> open in 800x600",
          "Start graphics : 0", "Graphics width : 800", "Graphics height: 600",
          "Graphics depth : 32", "Graphics hertz : 60", kDashes}},
        {"full screen refused at 640x480 ends in a window",
         1,
         [](int w, int, bool) { return w != 640; },
         0,
         800,
         800,
         600,
         {"Video mode..1", "Full screen mode...", "Window 640x480 failed -> open in 800x600",
          "Start graphics : 0", "Graphics width : 800", "Graphics height: 600",
          "Graphics depth : 32", "Graphics hertz : 60", kDashes}},
        {"only 800x600 full screen",
         0,
         only800Full,
         1,
         800,
         800,
         600,
         {"Video mode..0", "Window mode...", "Window 640x480 failed -> open in 800x600",
          "Failed 800x600 -> try FULL SCREEN 800x600", "Start graphics : 0", "Graphics width : 800",
          "Graphics height: 600", "Graphics depth : 32", "Graphics hertz : 60", kDashes}},
        {"mode above 1 is full screen",
         7,
         nullptr,
         1,
         0,
         640,
         480,
         {"Video mode..1", "Full screen mode..."}},
        {"mode below 0 is a window",
         -3,
         nullptr,
         0,
         0,
         640,
         480,
         {"Video mode..0", "Window mode..."}},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and one log file. Removing it keeps the previous case's
        // lines from standing in front of this one's.
        std::filesystem::remove(path("captured_log.txt"));
        captureLog();
        // Must come before setupDisplay, which makes its attempts at once. Setting an empty
        // function also replaces the filter of the case before.
        platform::setDisplayModeFilter(c.accept);
        quietly([&] { setupDisplay(c.mode); });
        EXPECT_EQ(fullScreen, c.fullScreen);
        EXPECT_EQ(largeDisplay, c.largeDisplay);
        EXPECT_EQ(screenWidth, c.width);
        EXPECT_EQ(screenHeight, c.height);
        EXPECT_EQ(screenCenterX, c.width / 2);
        EXPECT_EQ(screenCenterY, c.height / 2);
        EXPECT_EQ(platform::displayWidth(), c.width);
        std::vector<std::string> lines = loggedLines();
        // A shorter log stops here, because resize would pad it with empty strings. A longer one
        // is cut, as setupDisplay may log more behind the graphics block, such as the missing
        // font.
        ASSERT_GE(lines.size(), c.lines.size());
        lines.resize(c.lines.size());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(DisplaySetupTest, NoDisplayAtAll) {
    captureLog();
    platform::setDisplayModeFilter([](int, int, bool) { return false; });
    quietly([] { setupDisplay(0); });
    std::vector<std::string> lines = loggedLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "Start graphics : 1");
    EXPECT_FALSE(platform::displayIsOpen());
    // Both globals describe the last attempt, 800 x 600 full screen, even though it was refused
    // too.
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(largeDisplay, 800);
    // The layout keeps its size while there is nothing to draw on.
    EXPECT_EQ(screenWidth, 640);
    EXPECT_EQ(screenHeight, 480);
}

TEST_F(DisplaySetupTest, MissingFontIsLoggedLast) {
    captureLog();
    quietly([] { setupDisplay(0); });
    std::vector<std::string> lines = loggedLines();
    ASSERT_FALSE(lines.empty());
    // The text is matched letter for letter, so the wording in the log must stay as it is.
    EXPECT_EQ(lines.back(), "Non riesco a carica il font...");
    EXPECT_FALSE(fontSmall);
}

TEST_F(DisplaySetupTest, TogglingFullScreenTwiceIsAWindowAgain) {
    quietly([] { setupDisplay(0); });
    // setupDisplay sets fullScreen itself, according to what opened, so the flag is checked after
    // each call: 0 becomes 1, then 0 again.
    fullScreen = 1 - fullScreen;
    quietly([] { setupDisplay(fullScreen); });
    EXPECT_EQ(fullScreen, 1);
    fullScreen = 1 - fullScreen;
    quietly([] { setupDisplay(fullScreen); });
    EXPECT_EQ(fullScreen, 0);
    // A width of 640 shows that the first attempt opened and no fallback was needed.
    EXPECT_EQ(screenWidth, 640);
}

}  // namespace
