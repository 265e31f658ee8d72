// World backgrounds and music: loading goes by currentLevel / 10, advancing
// by counting completed levels, and missing files fall back to world 0.
#include <algorithm>

#include "platform/audio.h"
#include "platform/image.h"
#include "shell/world_scenery.h"
#include "shell_test_support.h"

namespace {

// Builds small gfx and music folders, sets the world counters and calls either loadWorldScenery or
// advanceWorldScenery. What was loaded is read from the number of background fragments, the music
// handle, the channel and the log. Loading derives the world from the level number and leaves the
// music silent, while advancing counts levelInWorld up and, on entering a new world, loads its
// scenery and starts the tune.
class WorldSceneryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        musicChannel = platform::allocateChannel();
    }

    // The size tells the pictures apart later: the default 300 by 200 is cut into 2 fragments, 600
    // by 500 into 6.
    void addWorldPicture(int world, int width = 300, int height = 200) {
        makeFolder("gfx");
        ASSERT_TRUE(platform::savePixmapPng(platform::createPixmap(width, height),
                                            path("gfx/world_" + std::to_string(world) + ".png")));
    }

    // The sound is the same for any name, so only the file name decides which tune is found.
    void addMusic(const std::string& name) {
        makeFolder("music");
        std::filesystem::copy_file(std::string(ZORVINKS_FIXTURES) + "/shell/tick.ogg",
                                   path("music/" + name));
    }

    bool logged(const std::string& line) {
        std::vector<std::string> lines = loggedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(WorldSceneryTest, CompletingLevelTenMovesToWorldOneAndStartsItsMusic) {
    addWorldPicture(0);
    addWorldPicture(1, 600, 500);
    addMusic("o_t1.ogg");
    captureLog();
    // Any picture will do here; it stands for a background already loaded, since without one the
    // advance takes the path that warns and loads afresh.
    worldPixmap = platform::createPixmap(1, 1);
    currentWorld = 0;
    levelInWorld = 10;
    currentLevel = 11;
    quietly([] { advanceWorldScenery(); });
    EXPECT_EQ(currentWorld, 1);
    EXPECT_EQ(levelInWorld, 1);
    ASSERT_TRUE(worldBackground);
    EXPECT_EQ(worldBackground->fragments.size(), 6u);
    EXPECT_TRUE(worldMusic);
    EXPECT_TRUE(platform::channelPlaying(musicChannel));

    std::vector<std::string> lines = loggedLines();
    // The first two lines and the last carry memory figures that change from run to run, so only
    // their beginnings are compared; the six between them must match in full.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].rfind("GC     :", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Memoria: ", 0), 0u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 2, lines.begin() + 8),
        (std::vector<std::string>{"Carica nuovo background", "Load Pixmap...", "Is null ? 0",
                                  "Load music...", "Music loaded...", "Setting up megaimage"}));
    EXPECT_EQ(lines[8].rfind("Memoria: ", 0), 0u);
}

TEST_F(WorldSceneryTest, WorldEightWrapsToWorldZero) {
    addWorldPicture(0);
    worldPixmap = platform::createPixmap(1, 1);
    currentWorld = 8;
    levelInWorld = 10;
    // Dividing 91 by 10 would give world 9. The result is 0 because advancing goes by
    // currentWorld, and after 8 it starts over.
    currentLevel = 91;
    quietly([] { advanceWorldScenery(); });
    EXPECT_EQ(currentWorld, 0);
    EXPECT_EQ(levelInWorld, 1);
    ASSERT_TRUE(worldBackground);
    EXPECT_EQ(worldBackground->fragments.size(), 2u);
}

TEST_F(WorldSceneryTest, WithinAWorldNothingIsReloaded) {
    captureLog();
    platform::PixmapHandle picture = platform::createPixmap(1, 1);
    worldPixmap = picture;
    currentWorld = 2;
    levelInWorld = 3;
    quietly([] { advanceWorldScenery(); });
    EXPECT_EQ(levelInWorld, 4);
    EXPECT_EQ(currentWorld, 2);
    // The same handle as before, together with an empty log, shows that the picture was not loaded
    // again.
    EXPECT_EQ(worldPixmap, picture);
    EXPECT_TRUE(loggedLines().empty());
}

TEST_F(WorldSceneryTest, LoadingGoesByTheLevelNumber) {
    addWorldPicture(1);
    // Levels 10 and 9 lie on either side of the boundary: 10 / 10 = 1 and 9 / 10 = 0.
    currentLevel = 10;
    quietly([] { loadWorldScenery(); });
    EXPECT_EQ(currentWorld, 1);
    currentLevel = 9;
    quietly([] { loadWorldScenery(); });
    EXPECT_EQ(currentWorld, 0);
}

TEST_F(WorldSceneryTest, MissingWorldPictureFallsBackToWorldZero) {
    addWorldPicture(0);
    addMusic("o_t1.ogg");
    captureLog();
    currentLevel = 30;
    quietly([] { loadWorldScenery(); });
    // The world number stays 3 although picture and tune come from elsewhere; the 2 fragments
    // below are those of world_0.png.
    EXPECT_EQ(currentWorld, 3);
    ASSERT_TRUE(worldBackground);
    EXPECT_EQ(worldBackground->fragments.size(), 2u);
    EXPECT_TRUE(worldMusic);  // o_t3.ogg is missing: the first world's tune
    EXPECT_FALSE(platform::channelPlaying(musicChannel));
    EXPECT_EQ(loggedLines(),
              (std::vector<std::string>{"star setbase GFX", "Load Pixmap...", "Is null ? 1",
                                        "Load music...", "Music loaded...",
                                        "Errore con Background - non esiste world_3.png",
                                        "Setting up megaimage", "Fine SetBaseGFX"}));
}

TEST_F(WorldSceneryTest, NoBackgroundYetLoadsOne) {
    addWorldPicture(0);
    captureLog();
    // worldPixmap is left unset here, which is what leads to the warning and the full load.
    currentLevel = 4;
    levelInWorld = 3;
    quietly([] { advanceWorldScenery(); });
    EXPECT_EQ(levelInWorld, 4);
    ASSERT_TRUE(worldBackground);
    std::vector<std::string> lines = loggedLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Warning: No background set!");
    EXPECT_EQ(lines[1], "star setbase GFX");
}

TEST_F(WorldSceneryTest, WithoutAnyPictureTheBackgroundHasNoTiles) {
    quietly([] { loadWorldScenery(); });
    // The background object exists even with nothing to show, but its list of fragments is empty.
    ASSERT_TRUE(worldBackground);
    EXPECT_TRUE(worldBackground->fragments.empty());
    EXPECT_FALSE(worldMusic);
}

}  // namespace
