// The tutorial screen driven as a player pages through it: each press turns
// exactly one page, however long it is held and however close it comes to
// the one before; back goes one page back, never before the first.
#include <string>
#include <utility>
#include <vector>

#include "screen_script_support.h"
#include "screens/shown_screen.h"
#include "screens/tutorial_screen.h"
#include "shell/game_config.h"

namespace {

class TutorialScreenTest : public ScreenScriptTest {
protected:
    void SetUp() override {
        ScreenScriptTest::SetUp();
        langName = "english";
        std::string file;
        for (const char* text : {"One", "Two", "Three"})
            file += std::string("*START_PAGE\r\n") + text + "\r\n*SCENE:1\r\n*END_PAGE\r\n";
        writeFile("game/tutorial.english.txt", file + "*END_FILE\r\n");
    }

    // Runs the tutorial under the script; the page shown at each "state"
    // line, as "page/pages" (4/3 is the closing text after three pages).
    std::vector<std::string> pagesSeen(std::vector<std::string> lines) {
        std::vector<std::string> seen;
        onSnapshot = [&] {
            const TutorialPlaceShown place = tutorialPlaceShown();
            seen.push_back(shownScreen() + " " + std::to_string(place.page) + "/" +
                           std::to_string(place.pages));
        };
        lines.push_back("+200 key escape");  // keeps a broken screen from hanging the test
        schedule(lines);
        quietly([] { runTutorial(); });
        platform::setScript({});
        return seen;
    }
};

TEST_F(TutorialScreenTest, EachPressTurnsExactlyOnePage) {
    struct Case {
        const char* what;
        std::vector<std::string> script;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"the first page, counted", {"+5 state a.json"}, {"tutorial 1/3"}},
        {"next with a click, Right, Space and Return",
         {"+5 click left", "+12 state a.json", "+15 key right", "+20 state a.json", "+25 key left",
          "+28 key space", "+32 state a.json", "+35 key left", "+38 key enter", "+42 state a.json"},
         {"tutorial 2/3", "tutorial 3/3", "tutorial 3/3", "tutorial 3/3"}},
        {"back with a right click and Left",
         {"+5 key right", "+8 key right", "+12 state a.json", "+15 click right", "+24 state a.json",
          "+28 key left", "+32 state a.json"},
         {"tutorial 3/3", "tutorial 2/3", "tutorial 1/3"}},
        {"back on the first page stays there",
         {"+5 click right", "+14 key left", "+18 state a.json", "+20 click left",
          "+30 state a.json"},
         {"tutorial 1/3", "tutorial 2/3"}},
        {"a tap between two frames turns one page",
         {"+5 tap left", "+8 state a.json", "+10 tap right", "+12 state a.json"},
         {"tutorial 2/3", "tutorial 1/3"}},
        {"two taps between the same two frames turn two",
         {"+5 tap left", "+5 tap left", "+8 state a.json"},
         {"tutorial 3/3"}},
        {"a click held for ten frames turns one page",
         {"+5 click left 10", "+10 state a.json", "+20 state a.json", "+22 click right 8",
          "+35 state a.json"},
         {"tutorial 2/3", "tutorial 2/3", "tutorial 1/3"}},
        // After the third page the closing text; the press after it leaves,
        // so the look after that never comes.
        {"a press after the last page leaves",
         {"+5 click left", "+15 click left", "+25 click left", "+35 state a.json", "+40 key left",
          "+45 state a.json", "+50 key right", "+55 click left", "+65 state a.json"},
         {"tutorial 4/3", "tutorial 3/3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pagesSeen(c.script), c.seen);
        EXPECT_EQ(tutorialPlaceShown().pages, 0) << "closed, the tutorial shows no page";
    }
}

}  // namespace
