// The profile screen: typing a new name, the list of players found in the
// user folder, and choosing one.
#include <algorithm>
#include <string>
#include <vector>

#include "level/level_files.h"
#include "platform/input.h"
#include "screen_script_support.h"
#include "screens/language.h"
#include "screens/profile_file.h"
#include "screens/profile_screen.h"
#include "screens/profiles.h"
#include "shell/text_numbers.h"

namespace {

// Rows of the profile list: x 250..378, from y 130 in steps of 32.
constexpr int rowX = 300;
int rowY(int row) { return 130 + 32 * row + 16; }

class ProfileScreenTest : public ScreenScriptTest {
protected:
    void SetUp() override {
        ScreenScriptTest::SetUp();
        langName = "english";
    }

    int run(const std::vector<std::string>& lines) {
        schedule(lines);
        int result = 0;
        quietly([&] { result = runProfileScreen(); });
        return result;
    }

    static std::string at(int frame, const std::string& rest) {
        return "+" + std::to_string(frame) + " " + rest;
    }
    static std::vector<std::string> click(int frame, int row) {
        return {at(frame, "mouse " + std::to_string(rowX) + " " + std::to_string(rowY(row))),
                at(frame, "click left")};
    }
    static void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }
};

TEST_F(ProfileScreenTest, TypingMakesAnUpperCaseNameOfAtMost23Characters) {
    struct Case {
        const char* what;
        std::string keys;
        std::string name;
        int typing;
    };
    const std::vector<Case> cases = {
        {"letters", "ann", "ANN", typingOn},
        {"backspace", "ann\b", "AN", typingOn},
        {"backspace on nothing", "\b", "", typingOn},
        {"enter", "ann\r", "ANN", typingDone},
        {"the 24th character", std::string(23, 'x') + "y", std::string(23, 'X'), typingOn},
        {"no path characters", "a/.b\\c:", "ABC", typingOn},
        {"space, dash, underscore", "a b-c_d", "A B-C_D", typingOn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int typing = typingOn;
        std::string typed;
        for (char key : c.keys) typeNameChar(static_cast<unsigned char>(key), typing, typed);
        EXPECT_EQ(typed, c.name);
        EXPECT_EQ(typing, c.typing);
    }
}

// Enter and Backspace pressed as keys count once each, whether or not the
// keyboard also typed their character.
TEST_F(ProfileScreenTest, EnterAndBackspaceCountOncePerPress) {
    struct Case {
        const char* what;
        bool withCharacters;
    };
    for (const Case& c : std::vector<Case>{{"keyboard", true}, {"script", false}}) {
        SCOPED_TRACE(c.what);
        int typing = typingOn;
        std::string typed;
        platform::injectText("anna");
        if (c.withCharacters) platform::injectText("\b");
        platform::injectKey(platform::Key::Backspace, true);
        platform::injectKey(platform::Key::Backspace, false);
        takeTypedKeys(typing, typed);
        EXPECT_EQ(typed, "ANN");
        EXPECT_EQ(typing, typingOn);
        if (c.withCharacters) platform::injectText("\r");
        platform::injectKey(platform::Key::Enter, true);
        platform::injectKey(platform::Key::Enter, false);
        takeTypedKeys(typing, typed);
        EXPECT_EQ(typing, typingDone);
    }
}

TEST_F(ProfileScreenTest, WithoutUsableProfilesOnlyTheTwoGreenRowsAreListed) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
    };
    const std::vector<Case> cases = {{"empty folder", {}},
                                     {"hostile names",
                                      {{"user/..user", "x"},
                                       {"user/A\x01.user", "x"},
                                       {"user/ZED.user.bak", "x"},
                                       {"user/.user", "x"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snapshots.clear();
        for (const auto& [name, bytes] : c.files) writeFile(name, bytes);
        EXPECT_EQ(run({"+2 state s.json", at(3, "mouse 300 178"), at(3, "click left")}), -1);
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_EQ(snapshots[0].keys(), (std::vector<std::string>{"CREATE", "BACK"}));
        EXPECT_EQ(userName, "");
    }
}

TEST_F(ProfileScreenTest, ANewNameIsWrittenOnlyWhenItsRowIsChosen) {
    score = 999;
    currentLevel = 8;
    bool writtenBeforeChoosing = true;
    onSnapshot = [&] { writtenBeforeChoosing = exists("user/ANN.user"); };
    std::vector<std::string> lines = click(2, 0);  // CREATE
    append(lines, {at(5, "type ann"), at(7, "key enter"), at(10, "state s.json")});
    append(lines, click(12, 0));  // the new row, first in the list
    EXPECT_EQ(run(lines), 0);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].keys(), (std::vector<std::string>{"PLAY_ANN", "CREATE", "BACK"}));
    EXPECT_FALSE(writtenBeforeChoosing);
    EXPECT_EQ(userName, "ANN");
    const ProfileData saved = decodeProfile(readFile("user/ANN.user"), {});
    EXPECT_EQ(saved.fieldsRead, profileFieldCount);
    EXPECT_EQ(saved.score, 0);
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.completed, 0);
    EXPECT_EQ(saved.speedBonuses, 3);
    EXPECT_EQ(readFile("user/game.cfg"), "ANN\r\nenglish\r\n");
}

TEST_F(ProfileScreenTest, EnterWithNothingTypedGivesAnEmptyRowThatLoadsNothing) {
    std::vector<std::string> lines = click(2, 0);
    append(lines, {at(5, "key enter")});
    append(lines, click(8, 0));
    EXPECT_EQ(run(lines), 0);
    EXPECT_EQ(userName, "");
    EXPECT_TRUE(platform::listDirectory("user").empty());
}

TEST_F(ProfileScreenTest, AFinishedProfileShowsTheMessageAndTheScreenGoesOn) {
    completedRangeLow = 3;
    completedRangeHigh = 10;
    ProfileData done;
    done.name = "ANN";
    done.level = 5;
    done.completed = 1;
    done.language = "english";
    writeFile("user/ANN.user", encodeProfile(done));
    std::vector<std::string> lines = click(2, 0);
    // The box of three lines at y 120: OK from y 220, centred on x 320.
    append(lines, {at(6, "state box.json"), at(8, "mouse 320 236"), at(8, "click left"),
                   at(12, "state list.json")});
    append(lines, click(14, 2));  // BACK
    EXPECT_EQ(run(lines), -1);
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].screen, "message");
    EXPECT_EQ(snapshots[1].screen, "profile");
    completedRangeLow = 0;
    completedRangeHigh = 1;
}

// Listing reads each row; only choosing one makes a player current, and
// BACK gives back the game that CREATE put aside.
TEST_F(ProfileScreenTest, BackLeavesThePlayerWhoWasCurrent) {
    ProfileData zed;
    zed.name = "ZED";
    zed.level = 40;
    zed.score = 1;
    zed.musicVolume = 0.1f;
    zed.language = "english";
    writeFile("user/ZED.user", encodeProfile(zed));
    userName = "ANN";
    currentLevel = 7;
    score = 3000;
    musicVolume = 0.8f;
    std::vector<std::string> lines = {at(1, "state list.json")};
    append(lines, click(2, 1));  // CREATE, under ZED's row
    append(lines, click(6, 2));  // BACK
    EXPECT_EQ(run(lines), -1);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].keys(), (std::vector<std::string>{"PLAY_ZED", "CREATE", "BACK"}));
    EXPECT_EQ(userName, "ANN");
    EXPECT_EQ(currentLevel, 7);
    EXPECT_EQ(score, 3000);
    EXPECT_FLOAT_EQ(musicVolume, 0.8f);
}

// Each row says where its player stands, read from the file; a row whose
// file cannot be read knows no level. The way out says Back, as on every
// other screen.
TEST_F(ProfileScreenTest, EachPlayerIsListedWithTheirOwnLevelAndTheWayOutSaysBack) {
    langText[textLevelWord] = " Level";
    langText[textNewPlayer] = "New";
    langText[textBack] = "Back";
    langText[textMainMenu] = "Main menu";
    ProfileData zed;
    zed.name = "ZED";
    zed.level = 40;
    zed.language = "english";
    writeFile("user/ZED.user", encodeProfile(zed));
    writeFile("user/BIG.user", std::string(profileSizeLimit + 1, 'x'));
    std::vector<std::string> lines = {at(1, "state list.json")};
    append(lines, click(2, 3));  // Back
    EXPECT_EQ(run(lines), -1);
    ASSERT_EQ(snapshots.size(), 1u);
    std::vector<std::string> labels;
    for (const MenuRowInfo& row : snapshots[0].rows) labels.push_back(row.label);
    std::sort(labels.begin(), labels.begin() + 2);  // the two files in listing order
    EXPECT_EQ(labels, (std::vector<std::string>{"BIG", "ZED, Level 40", "New", "Back"}));
}

// A profile whose file cannot be read keeps its row, but choosing it only
// names the file; the file and the current player stay as they were.
TEST_F(ProfileScreenTest, AProfileThatCannotBeReadIsListedButNotTaken) {
    writeFile("user/BIG.user", std::string(profileSizeLimit + 1, 'x'));
    const std::string before = readFile("user/BIG.user");
    userName = "ANN";
    currentLevel = 7;
    std::vector<std::string> lines = {at(1, "state list.json")};
    append(lines, click(2, 0));  // BIG's row
    // The box of two lines at y 140: OK from y 215, centred on x 320.
    append(lines, {at(6, "state box.json"), at(8, "mouse 320 230"), at(8, "click left"),
                   at(12, "state after.json")});
    append(lines, click(14, 2));  // BACK
    EXPECT_EQ(run(lines), -1);
    ASSERT_EQ(snapshots.size(), 3u);
    EXPECT_EQ(snapshots[0].keys(), (std::vector<std::string>{"PLAY_BIG", "CREATE", "BACK"}));
    EXPECT_EQ(snapshots[1].screen, "message");
    EXPECT_EQ(snapshots[2].screen, "profile");
    EXPECT_EQ(userName, "ANN");
    EXPECT_EQ(currentLevel, 7);
    EXPECT_EQ(readFile("user/BIG.user"), before);
}

}  // namespace
