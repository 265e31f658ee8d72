// The tutorial screen driven by clicks as a player gives them: each click
// turns exactly one page, however long it is held and however close it
// comes to the one before.
#include <string>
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
            file += std::string("*START_PAGE\r\n") + text + "\r\n*IMAGE:1\r\n*END_PAGE\r\n";
        writeFile("game/tutorial.english.txt", file + "*END_FILE\r\n");
    }
};

// Three pages: three clicks bring the closing text, which a fourth click
// leaves. A look before the fourth click must still find the tutorial, and
// the look after it never comes, since the screen is gone (Escape at the
// very end only keeps a broken screen from hanging the test).
TEST_F(TutorialScreenTest, EachClickTurnsExactlyOnePage) {
    struct Case {
        const char* what;
        std::vector<std::string> threeClicks;
    };
    const std::vector<Case> cases = {
        {"a click every few frames", {"+5 click left", "+15 click left", "+25 click left"}},
        {"two taps between two frames", {"+5 tap left", "+5 tap left", "+25 click left"}},
        {"a click held for ten frames", {"+5 click left 10", "+20 click left", "+25 click left"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snapshots.clear();
        std::vector<std::string> lines = c.threeClicks;
        for (const char* line : {"+40 state before.json", "+50 click left", "+120 state after.json",
                                 "+130 key escape"})
            lines.push_back(line);
        std::vector<std::string> screens;
        onSnapshot = [&] { screens.push_back(shownScreen()); };
        schedule(lines);
        quietly([] { runTutorial(); });
        EXPECT_EQ(screens, std::vector<std::string>{"tutorial"});
        platform::setScript({});
    }
}

}  // namespace
