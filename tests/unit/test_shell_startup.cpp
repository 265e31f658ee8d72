// The start-up sequence, run headless in a folder without any game data, as
// the game does when the gfx, music and game folders are missing.
#include "app/startup.h"
#include "app/state_dump.h"
#include "platform/display.h"
#include "platform/image.h"
#include "platform/script.h"
#include "shell_test_support.h"

namespace {

// Runs the real start-up sequence and then looks at the globals, the display and the log it left
// behind. A test first puts the files it needs into its folder, then startAt starts log capture,
// runs the start-up and, for a level above 0, goes straight into that level; with 0 it stops at
// the title. The log lines it returns serve as the record of what ran and in which order.
class StartUpTest : public ShellTest {
protected:
    // The same small map is copied whatever the number; the number only decides the file name, and
    // so which level can be found.
    void addLevel(int number) {
        makeFolder("maps");
        std::filesystem::copy_file(std::string(ZORVINKS_FIXTURES) + "/levels/small.map",
                                   path("maps/" + std::to_string(number) + ".map"));
    }

    std::vector<std::string> startAt(int level) {
        captureLog();
        LaunchOptions options;
        quietly([&] {
            runStartUp(options, level);
            if (level > 0) startGameAtLevel(level);
        });
        return loggedLines();
    }
};

// Only the first level is there: no pictures, sounds, fonts or texts.
TEST_F(StartUpTest, WithoutDataTheGameStillStartsAtLevelOne) {
    addLevel(1);
    std::vector<std::string> lines = startAt(1);
    EXPECT_EQ(gameState, statePlay);
    EXPECT_EQ(currentLevel, 1);
    EXPECT_EQ(fullScreen, 0);
    EXPECT_TRUE(platform::displayIsOpen());
    EXPECT_EQ(platform::imageWidth(minimapImage), 64);
    EXPECT_EQ(platform::imageHeight(minimapImage), 64);
    // The songs failed to load, yet the channel exists, as do the screen grab and the background
    // below.
    EXPECT_TRUE(musicChannel);
    EXPECT_TRUE(screenGrab);
    EXPECT_TRUE(worldBackground);
    EXPECT_EQ(levelInWorld, 1);

    auto position = [&](const std::string& line) {
        // Gives the index of the first matching line, or the number of lines when there is none.
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    // The order of start-up, as the log shows it.
    const std::vector<std::string> milestones = {
        "SOUND: music/o_title_song.ogg Failed to load!",
        "SOUND: music/o_seq_ok.ogg Failed to load!",
        "Loading gfx - start",
        "IMAGE ERROR: gfx/player_1.png",
        "IMAGE ERROR: gfx/generic.png",
        "Image_command \xE8 nullo!",
        "Loading gfx - finish",
        "Video mode..0",
        "Window mode...",
        "Start graphics : 0",
        "Non riesco a carica il font...",
        "START - Inizio livello",
        "Livello: 1",
        "Warning: No background set!",
        "star setbase GFX",
        "Fine SetBaseGFX",
    };
    // Starts below index 0 so that the very first log line may be a milestone.
    long previous = -1;
    for (const std::string& line : milestones) {
        long at = position(line);
        // A missing line gets the index lines.size(), which fails here; the next check then
        // demands that each milestone first appears strictly after the one before.
        EXPECT_LT(at, static_cast<long>(lines.size())) << "missing: " << line;
        EXPECT_GT(at, previous) << "out of order: " << line;
        previous = at;
    }
    std::string json = writeStateJson();
    EXPECT_NE(json.find("\"gameState\":1"), std::string::npos);
    EXPECT_NE(json.find("\"currentLevel\":1"), std::string::npos);
}

TEST_F(StartUpTest, StraightToALevelIgnoresTheLastProfile) {
    addLevel(12);
    // The name comes first and the language second. Starting at a level takes over the language
    // but leaves the name empty.
    writeFile("user/game.cfg", "ANNA\r\nitaliano\r\n");
    startAt(12);
    EXPECT_EQ(currentLevel, 12);
    EXPECT_EQ(userName, "");
    EXPECT_EQ(langName, "italiano");
    EXPECT_EQ(gameState, statePlay);
    // Level 12 gives world 12 / 10 = 1, and the remainder 2 is the level within it.
    EXPECT_EQ(currentWorld, 1);
    EXPECT_EQ(levelInWorld, 2);
}

// The game-complete screen comes between; it stays until Escape is held.
TEST_F(StartUpTest, AMissingLevelFileEndsInTheTitle) {
    // The script's frames count from the current one, since the frame number need not be 0 when
    // this test begins. Escape goes down 5 frames from now and up again 3 frames later.
    const int now = platform::scriptFrameNumber();
    // Must be set before startAt, which does not return until the screen has been left.
    platform::setScript(platform::parseScript(std::to_string(now + 5) + " hold escape\n" +
                                              std::to_string(now + 8) + " release escape\n")
                            .commands);
    std::vector<std::string> lines = startAt(3);
    // Takes the script away so that it cannot feed input to a later test.
    platform::setScript({});
    EXPECT_EQ(gameState, stateTitle);
    EXPECT_EQ(gameCompleted, 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "START - Livello = -1"), lines.end());
}

TEST_F(StartUpTest, WithAPlayerTheLastProfileIsRead) {
    writeFile("user/game.cfg", "ANNA\r\nitaliano\r\n");
    // Level 0 starts no level, so the player's name is read this time and the game waits in the
    // title.
    startAt(0);
    EXPECT_EQ(userName, "ANNA");
    EXPECT_EQ(gameState, stateTitle);
    EXPECT_EQ(currentLevel, 1);
}

}  // namespace
