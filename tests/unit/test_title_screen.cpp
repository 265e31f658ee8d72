// The title screen driven as a player does: clicks on its rows, a resting
// pointer, and START with and without a level to play.
#include <string>
#include <tuple>
#include <vector>

#include "level/level_files.h"
#include "screen_script_support.h"
#include "screens/language.h"
#include "screens/profile_file.h"
#include "screens/profiles.h"
#include "screens/title_choices.h"
#include "screens/title_screen.h"
#include "shell/game_config.h"
#include "shell/text_numbers.h"

namespace {

// Row centres of the 128 x 32 buttons at x 256..384 from y 160.
constexpr int rowX = 320;
constexpr int lowerHalfX = 300;  // left half of a value row
constexpr int upperHalfX = 360;
int rowY(int row) { return 160 + 32 * row + 16; }

class TitleScreenTest : public ScreenScriptTest {
protected:
    void SetUp() override {
        ScreenScriptTest::SetUp();
        gameState = stateTitle;
        userName = "ANN";
        fpsIndex = 0;
        gameMode = 1;
        langText[8] = "Play";
        const std::vector<std::pair<int, const char*>> names = {{textSpeed, "Speed"},
                                                                {textSpeedNormal, "normal"},
                                                                {textSpeedSlow, "slow"},
                                                                {textSpeedSlowest, "slowest"},
                                                                {textFrames, "Frames"},
                                                                {textFramesSteady, "steady 60"},
                                                                {textFramesNoLimit, "no limit"},
                                                                {textFramesSynced, "match screen"},
                                                                {textScale, "Picture"},
                                                                {textScaleSharp, "sharp"},
                                                                {textScaleSmooth, "fill window"}};
        for (const auto& [line, text] : names) langText[line] = text;
    }
    void TearDown() override {
        fpsIndex = 0;
        gameMode = 1;
        ScreenScriptTest::TearDown();
    }

    // Clicks, one every few frames, with a look after each; the visit ends
    // after the last look.
    void visit(const std::vector<std::pair<int, int>>& clicks) {
        std::vector<std::string> lines;
        int frame = 2;
        for (auto [x, y] : clicks) {
            for (const std::string& line : clickThenLook(frame, x, y)) lines.push_back(line);
            frame += 6;
        }
        const std::size_t looks = clicks.size();
        onSnapshot = [this, looks] {
            if (snapshots.size() == looks) gameState = statePlay;
        };
        schedule(lines);
        buildTitleMenus();
        quietly([] { runTitleScreen(); });
    }

    void addLevelOne() {
        makeFolder("maps");
        std::filesystem::copy_file(std::string(ZORVINKS_FIXTURES) + "/levels/small.map",
                                   path("maps/1.map"));
    }
};

TEST_F(TitleScreenTest, OptionsAdvancedAndBackMoveBetweenTheMenus) {
    visit({{rowX, rowY(1)}, {rowX, rowY(5)}, {rowX, rowY(3)}, {rowX, rowY(6)}});
    ASSERT_EQ(snapshots.size(), 4u);
    const std::vector<std::string> firstKeys = {"GAMEMODE", "FLIPMODE", "GAMEMODE", "START"};
    for (std::size_t i = 0; i < firstKeys.size(); ++i) {
        ASSERT_FALSE(snapshots[i].rows.empty());
        EXPECT_EQ(snapshots[i].rows.front().key, firstKeys[i]) << "look " << i;
        EXPECT_EQ(snapshots[i].screen, "title");
    }
    EXPECT_EQ(snapshots[3].keys(), (std::vector<std::string>{"START", "OPTIONS", "LOAD", "TUTOR",
                                                             "CUSTOM", "EDITOR", "QUIT"}));
}

TEST_F(TitleScreenTest, VolumeRowsStepByTenthsInTheHalfClicked) {
    musicVolume = 0.5f;
    sfxVolume = 0.1f;
    const int music = rowY(3);
    const int effects = rowY(4);
    visit({{rowX, rowY(1)},
           {lowerHalfX, music},
           {upperHalfX, music},
           {upperHalfX, music},
           {lowerHalfX, effects},
           {lowerHalfX, effects}});
    EXPECT_FLOAT_EQ(musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(sfxVolume, 0.0f);
    ASSERT_EQ(snapshots.size(), 6u);
    EXPECT_EQ(snapshots[1].rows[3].value, 40);
    EXPECT_EQ(snapshots[3].rows[3].value, 60);
    EXPECT_EQ(snapshots[5].rows[4].value, 0);
}

TEST_F(TitleScreenTest, FlipModeAndFrameRateCycleWithTheirLabels) {
    flipMode = -1;
    fpsSetting = 30.0f;
    visit({{rowX, rowY(1)},
           {rowX, rowY(5)},
           {rowX, rowY(0)},
           {rowX, rowY(0)},
           {rowX, rowY(0)},
           {rowX, rowY(1)}});
    ASSERT_EQ(snapshots.size(), 6u);
    const std::vector<std::string> flips = {"Frames: no limit", "Frames: match screen",
                                            "Frames: steady 60"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(snapshots[2 + i].rows[0].label, flips[i]);
    EXPECT_EQ(flipMode, -1);
    EXPECT_FLOAT_EQ(fpsSetting, 60.0f);
    EXPECT_EQ(fpsIndex, 1);
    // A new set of menus shows the rate chosen.
    buildTitleMenus();
    EXPECT_EQ(optionsMenu->kids[5]->link->kids[1]->shownLabel(), "Speed: slow");
}

// Smooth scaling goes to the display at once and into game.cfg as its third
// line; back to sharp, the file has its two lines again.
TEST_F(TitleScreenTest, TheScalingRowSwitchesSmoothScalingAndGameCfgKeepsIt) {
    langName = "english";
    visit({{rowX, rowY(1)}, {rowX, rowY(5)}, {rowX, rowY(2)}});
    ASSERT_EQ(snapshots.size(), 3u);
    EXPECT_EQ(snapshots[2].rows[2].label, "Picture: fill window");
    EXPECT_EQ(smoothScaling, 1);
    EXPECT_EQ(platform::scaleMode(), platform::ScaleMode::Smooth);
    EXPECT_EQ(readFile("user/game.cfg"), "ANN\r\nenglish\r\nsmooth\r\n");
    buildTitleMenus();
    EXPECT_EQ(optionsMenu->kids[5]->link->kids[2]->shownLabel(), "Picture: fill window");

    snapshots.clear();
    gameState = stateTitle;
    visit({{rowX, rowY(1)}, {rowX, rowY(5)}, {rowX, rowY(2)}});
    EXPECT_EQ(smoothScaling, 0);
    EXPECT_EQ(platform::scaleMode(), platform::ScaleMode::Sharp);
    EXPECT_EQ(readFile("user/game.cfg"), "ANN\r\nenglish\r\n");
}

struct ModeKeyCase {
    const char* name;
    std::vector<platform::Key> keys;  // pressed in order, released in reverse
    int fullScreenAfter;
    int enterHits;
};

// Alt+Enter and F11 switch the display mode from any screen, as the options
// row does: the profile keeps it and the row shows it. Neither reaches the
// game as a key, while a plain Enter still does.
TEST_F(TitleScreenTest, AltEnterAndF11SwitchTheDisplayModeLikeTheOptionsRow) {
    using platform::Key;
    platform::setFullScreenToggleHandler(toggleFullScreenFromKeys);
    const ModeKeyCase cases[] = {
        {"F11", {Key::F11}, 1, 0},
        {"Alt+Enter", {Key::LeftAlt, Key::Enter}, 0, 0},
        {"right Alt+Enter", {Key::RightAlt, Key::Enter}, 1, 0},
        {"Enter alone", {Key::Enter}, 1, 1},
        {"F11 again", {Key::F11}, 0, 0},
    };
    buildTitleMenus();
    for (const ModeKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::flushInput();
        for (Key key : c.keys) platform::injectKey(key, true);
        for (auto key = c.keys.rbegin(); key != c.keys.rend(); ++key)
            platform::injectKey(*key, false);
        platform::flip(-1);
        EXPECT_EQ(fullScreen, c.fullScreenAfter);
        EXPECT_EQ(platform::keyHit(Key::Enter), c.enterHits);
        EXPECT_EQ(platform::keyHit(Key::F11), 0);
        EXPECT_EQ(decodeProfile(readFile("user/ANN.user"), {}).displayMode, fullScreen);
        EXPECT_EQ(optionsMenu->kids[1]->item_current, fullScreen);
    }
    platform::setFullScreenToggleHandler(nullptr);
}

TEST_F(TitleScreenTest, GameModeCyclerSetsTheModeAndTheProfileKeepsIt) {
    visit({{rowX, rowY(1)}, {rowX, rowY(0)}, {rowX, rowY(0)}});
    EXPECT_EQ(gameMode, 0);  // normal, hard, then gentle
    saveProfile(userName);
    EXPECT_EQ(gameModeFromReserved(decodeProfile(readFile("user/ANN.user"), {}).reserved), 0);
}

// Language is chosen in the options, so the player comes back to them, the
// rows now in the language chosen; the list marks the language in use and
// its Back row leaves the language as it was.
TEST_F(TitleScreenTest, TheLanguageScreenComesBackToTheOptions) {
    struct Case {
        const char* what;
        int languageRow;  // rows from y 192: Deutsch, English, Back
        std::string langAfter;
        std::string languageRowAfter;
    };
    const std::vector<Case> cases = {{"a language chosen", 0, "deutsch", "de73"},
                                     {"Back", 2, "english", "en73"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snapshots.clear();
        gameState = stateTitle;
        makeFolder("game");
        // Every line names its language and number: "de73".
        for (const auto& [file, own, tag] :
             {std::tuple{"deutsch", "Deutsch", "de"}, std::tuple{"english", "English", "en"}}) {
            std::string text = std::string(own) + "\n";
            for (int n = 1; n < 100; ++n) text += tag + std::to_string(n) + "\n";
            writeFile(std::string("game/") + file + ".lang", text);
        }
        loadLanguage("english");
        visit({{rowX, rowY(1)}, {rowX, rowY(2)}, {rowX, 192 + 32 * c.languageRow + 16}});
        ASSERT_EQ(snapshots.size(), 3u);
        std::vector<std::string> listed;
        for (const MenuRowInfo& row : snapshots[1].rows) listed.push_back(row.label);
        EXPECT_EQ(snapshots[1].screen, "language");
        EXPECT_EQ(listed, (std::vector<std::string>{"Deutsch", "\xBB English \xAB", "en19"}));
        EXPECT_EQ(langName, c.langAfter);
        EXPECT_EQ(snapshots[2].screen, "title");
        ASSERT_EQ(snapshots[2].rows.size(), 7u);
        EXPECT_EQ(snapshots[2].rows[0].key, "GAMEMODE");
        EXPECT_EQ(snapshots[2].rows[2].label, c.languageRowAfter);
    }
}

// 8 s on the screen is 500 frames of 16 ms; the pointer never moves until
// the dismissal. Whatever brings the menu back is used up: a click held for
// several frames over START does not start the game.
TEST_F(TitleScreenTest, ARestingPointerShowsTheHighScoresUntilAnyMoveClickOrKey) {
    struct Case {
        const char* what;
        std::vector<std::string> dismissal;
        bool dismissed;
    };
    const std::vector<Case> cases = {
        {"click on START", {"+520 mouse 320 176", "+520 click left 5"}, true},
        {"diagonal move", {"+520 mouse 330 186"}, true},
        {"move along one axis", {"+520 mouse 330 176"}, true},
        {"Enter", {"+520 key enter"}, true},
        {"nothing", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snapshots.clear();
        platform::injectPointer(320, 176);
        std::vector<std::string> lines = {"+1 mouse 320 176", "+510 state idle.json",
                                          "+530 state after.json"};
        lines.insert(lines.end(), c.dismissal.begin(), c.dismissal.end());
        onSnapshot = [this] {
            if (snapshots.size() == 2) gameState = statePlay;
        };
        schedule(lines);
        buildTitleMenus();
        quietly([] { runTitleScreen(); });
        ASSERT_EQ(snapshots.size(), 2u);
        EXPECT_TRUE(snapshots[0].highScores);
        EXPECT_EQ(snapshots[1].highScores, !c.dismissed);
        EXPECT_EQ(snapshots[1].gameState, stateTitle);  // the click chose nothing
        gameState = stateTitle;
    }
}

// The table only ever stands in for the main menu: a player reading the
// options or asked whether to quit keeps them, however long they rest.
TEST_F(TitleScreenTest, TheHighScoresNeverTakeASubMenuAway) {
    struct Case {
        const char* what;
        int row;
        const char* firstKey;
    };
    const Case cases[] = {{"Options", 1, "GAMEMODE"}, {"the quit question", 6, "YES"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snapshots.clear();
        platform::injectPointer(rowX, rowY(c.row));
        onSnapshot = [] { gameState = statePlay; };
        schedule({"+2 click left 5", "+620 state look.json"});
        buildTitleMenus();
        quietly([] { runTitleScreen(); });
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_FALSE(snapshots[0].highScores);
        ASSERT_FALSE(snapshots[0].rows.empty());
        EXPECT_EQ(snapshots[0].rows.front().key, c.firstKey);
        gameState = stateTitle;
    }
}

// 8 s on the screen is 500 frames of 16 ms. The pointer rests away from the
// menu, so a click there chooses nothing; whatever the player did, the table
// waits for eight seconds from it.
TEST_F(TitleScreenTest, TheHighScoresWaitForEightSecondsWithoutMovementClickOrKey) {
    struct Case {
        const char* what;
        std::vector<std::string> events;
        int lookAt;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"nothing for 8.5 s", {}, 530, true},
        {"nothing for 7.5 s", {}, 470, false},
        {"a move along one axis 4 s ago", {"+280 mouse 41 440"}, 530, false},
        {"a move 8.5 s ago", {"+5 mouse 41 441"}, 540, true},
        {"a click 4 s ago", {"+280 click left"}, 530, false},
        {"a key 4 s ago", {"+280 key a"}, 530, false},
        {"a key 8.5 s ago", {"+5 key a"}, 540, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snapshots.clear();
        platform::injectPointer(40, 440);
        std::vector<std::string> lines = c.events;
        lines.push_back("+" + std::to_string(c.lookAt) + " state look.json");
        onSnapshot = [] { gameState = statePlay; };
        schedule(lines);
        buildTitleMenus();
        quietly([] { runTitleScreen(); });
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_EQ(snapshots[0].highScores, c.shown);
        gameState = stateTitle;
    }
}

// A player who moves the pointer every 0.6 to 1.3 s for 20 s keeps the menu
// all along; left alone for 9 s after that, the table comes.
TEST_F(TitleScreenTest, APointerInUseKeepsTheMenu) {
    const std::vector<int> pauses = {38, 81, 50, 44, 77, 62, 40, 70, 55, 80, 39,
                                     66, 48, 73, 58, 41, 79, 52, 60, 45, 75, 57};
    std::vector<std::string> lines;
    int frame = 2;
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        frame += pauses[i];
        const int x = 40 + static_cast<int>(i % 7) * 3;
        lines.push_back("+" + std::to_string(frame) + " mouse " + std::to_string(x) + " 440");
        lines.push_back("+" + std::to_string(frame + pauses[i] / 2) + " state look.json");
    }
    const int lastMove = frame;
    lines.push_back("+" + std::to_string(lastMove + 565) + " state alone.json");
    const std::size_t looks = pauses.size() + 1;
    onSnapshot = [this, looks] {
        if (snapshots.size() == looks) gameState = statePlay;
    };
    platform::injectPointer(40, 440);
    schedule(lines);
    buildTitleMenus();
    quietly([] { runTitleScreen(); });
    ASSERT_EQ(snapshots.size(), looks);
    EXPECT_GT(lastMove, 1250);  // 20 s of use
    for (std::size_t i = 0; i + 1 < looks; ++i)
        EXPECT_FALSE(snapshots[i].highScores) << "look " << i;
    EXPECT_TRUE(snapshots.back().highScores);
}

// The tutorial kept the player busy for longer than the wait; back on the
// title, the eight seconds start again.
TEST_F(TitleScreenTest, BackFromASubScreenTheWaitStartsAgain) {
    langName = "english";
    writeFile("game/tutorial.english.txt", "*START_PAGE\r\nA page\r\n*END_PAGE\r\n*END_FILE\r\n");
    std::vector<std::string> lines = {"+2 mouse 320 272",     "+2 click left",  // TUTOR
                                      "+3 mouse 40 440",      "+600 key escape",
                                      "+640 state back.json", "+1160 state later.json"};
    onSnapshot = [this] {
        if (snapshots.size() == 2) gameState = statePlay;
    };
    platform::injectPointer(40, 440);
    schedule(lines);
    buildTitleMenus();
    quietly([] { runTitleScreen(); });
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].screen, "title");
    EXPECT_FALSE(snapshots[0].highScores);
    EXPECT_TRUE(snapshots[1].highScores);
}

TEST_F(TitleScreenTest, StartWithoutALevelFileStaysOnTheTitle) {
    captureLog();
    // START sets up a new game, which takes a frame of its own; with no
    // level to play the game-complete screen follows, until Escape is held.
    // The look comes well after, back on the title.
    schedule({"+2 mouse 320 176", "+2 click left", "+8 hold escape", "+12 release escape",
              "+40 state s.json"});
    onSnapshot = [] { gameState = statePlay; };
    buildTitleMenus();
    quietly([] { runTitleScreen(); });
    const std::vector<std::string> lines = loggedLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "START - Livello = -1"), lines.end());
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].gameState, stateTitle);
    EXPECT_EQ(snapshots[0].screen, "title");
    EXPECT_EQ(gameCompleted, 1);
}

TEST_F(TitleScreenTest, StartPlaysThePlayersLevel) {
    addLevelOne();
    schedule({"+2 mouse 320 176", "+2 click left"});
    buildTitleMenus();
    quietly([] { runTitleScreen(); });
    EXPECT_EQ(gameState, statePlay);
    EXPECT_EQ(currentLevel, 1);
    EXPECT_TRUE(exists("user/ANN.user"));  // the new player was written on the way
}

// Listing the profiles makes the last one listed current, so leaving the
// profile screen with BACK still leaves a player to start with.
TEST_F(TitleScreenTest, StartWithoutAPlayerOpensTheProfileScreen) {
    addLevelOne();
    userName.clear();
    ProfileData bob;
    bob.name = "BOB";
    bob.language = "english";
    writeFile("user/BOB.user", encodeProfile(bob));
    // Profile rows from y 130: BOB, CREATE, BACK.
    std::vector<std::string> lines = {"+2 mouse 320 176", "+2 click left", "+6 state p.json",
                                      "+8 mouse 300 146", "+8 click left"};
    schedule(lines);
    buildTitleMenus();
    quietly([] { runTitleScreen(); });
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].screen, "profile");
    EXPECT_EQ(snapshots[0].keys(), (std::vector<std::string>{"PLAY_BOB", "CREATE", "BACK"}));
    EXPECT_EQ(userName, "BOB");
    EXPECT_EQ(gameState, statePlay);
}

}  // namespace
