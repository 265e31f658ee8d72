// The two folders every game path goes through: the player's user folder
// over the read-only data folder, and how start-up chooses them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "app/game_folders.h"
#include "level_test_support.h"
#include "platform/file.h"
#include "platform/save_leftovers.h"
#include "screens/language.h"
#include "screens/profiles.h"

namespace fs = std::filesystem;
using platform::File;
using platform::FileMode;

namespace {

// Every file under a folder with its bytes: what a test compares to see
// that nothing in the data folder changed.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    // Keys are paths relative to the folder, sorted by the map, so two snapshots compare equal
    // whatever order the disk lists entries in. Folders are recorded as well, so even a new empty
    // folder shows up as a difference.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file()
                ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
                : "<folder>";
    }
    return files;
}

// Sets up two layers side by side: "data" with a map, two languages and a config, and "home" as
// the user folder. Home starts out empty, so reads fall through to data until a test puts a file
// of its own there.
class FileLayersTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        put("data/maps/world.wld", "data world");
        put("data/game/english.lang", "data english\n");
        put("data/game/italiano.lang", "data italiano\n");
        put("data/user/game.cfg", "DATA\r\nenglish\r\n");
        makeFolder("home");
        platform::setDataDirectory(path("data"));
        platform::setUserDirectory(path("home"));
    }
    void TearDown() override {
        platform::setDataDirectory("");
        LevelTest::TearDown();
    }

    void put(const std::string& relative, const std::string& bytes) { writeFile(relative, bytes); }

    // The marker tells a missing file from an empty one, which the empty-file case below depends
    // on.
    static std::string readGamePath(const std::string& gamePath) {
        std::string bytes;
        return platform::readWholeFile(gamePath, bytes) ? bytes : "<none>";
    }
};

TEST_F(FileLayersTest, ReadsTakeTheUserFileFirstAndWritesLandInTheUserFolder) {
    put("home/game/english.lang", "my english\n");
    const auto dataBefore = snapshot(path("data"));
    struct Case {
        const char* what;
        std::function<bool()> act;
        const char* gamePath;
        const char* readBack;      // what reading the game path gives afterwards
        const char* inUserFolder;  // the user folder's file afterwards, nullptr when none
    };
    // The cases share one pair of folders, but each works on a game path of its own, so none
    // depends on what an earlier one left behind.
    const Case cases[] = {
        {"a data file shows through", [] { return true; }, "maps/world.wld", "data world", nullptr},
        {"a user file hides the data file", [] { return true; }, "game/english.lang",
         "my english\n", "my english\n"},
        {"a safe save makes its folder in the user folder",
         [] { return platform::writeWholeFileAtomically("user/ANN.user", "ann"); }, "user/ANN.user",
         "ann", "ann"},
        {"a plain write makes its folder too",
         [] {
             // The comma expression writes first and then yields good(). The file is local to the
             // lambda, so it is closed by the time the loop reads the path back.
             auto file = File::open("game/today_log.txt", FileMode::Write);
             return file && (file->writeLine("line"), file->good());
         },
         "game/today_log.txt", "line\r\n", "line\r\n"},
        {"changing a data file in place changes a copy",
         [] {
             // "MINE\r\n" is as long as "DATA\r\n", 6 bytes, so the surviving "english" line
             // proves that the data file's contents were copied over before the write.
             auto file = File::open("user/game.cfg", FileMode::ReadWrite);
             return file && (file->writeLine("MINE"), file->good());
         },
         "user/game.cfg", "MINE\r\nenglish\r\n", "MINE\r\nenglish\r\n"},
        {"an empty file", [] { return platform::createEmptyFile("user/empty.user"); },
         "user/empty.user", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.act());
        EXPECT_EQ(readGamePath(c.gamePath), c.readBack);
        const std::string mine = std::string("home/") + c.gamePath;
        // Where no user file is expected, this shows that merely reading a data file leaves no
        // copy in the user folder.
        if (c.inUserFolder == nullptr) {
            EXPECT_FALSE(exists(mine));
        } else {
            EXPECT_EQ(readFile(mine), c.inUserFolder);
        }
    }
    // The snapshot was taken before the loop, so this one comparison covers all the cases
    // together.
    EXPECT_EQ(snapshot(path("data")), dataBefore);
}

TEST_F(FileLayersTest, ListingsMergeBothFoldersOnce) {
    put("home/game/english.lang", "my english\n");
    put("home/game/klingon.lang", "tlhIngan\n");
    // english.lang exists in both folders and is listed once, and the merged names come out
    // sorted. The next check lists "user", which home lacks, so the data folder alone supplies the
    // names.
    EXPECT_EQ(platform::listDirectory("game"),
              (std::vector<std::string>{"english.lang", "italiano.lang", "klingon.lang"}));
    EXPECT_EQ(platform::listDirectory("user"), std::vector<std::string>{"game.cfg"});
    EXPECT_TRUE(platform::fileExists("game/klingon.lang"));
    EXPECT_TRUE(platform::isDirectory("maps"));
}

TEST_F(FileLayersTest, DeletingReachesOnlyTheUserFolder) {
    put("home/maps/world.wld", "my world");
    // Deleting the player's copy uncovers the data file again. The second delete has just that
    // data file left to find and must answer false instead of touching it.
    EXPECT_TRUE(platform::deleteFile("maps/world.wld"));
    EXPECT_EQ(readGamePath("maps/world.wld"), "data world");
    EXPECT_FALSE(platform::deleteFile("maps/world.wld"));
    EXPECT_EQ(readFile("data/maps/world.wld"), "data world");
}

// Tile and language names come from files; "gfx/" + name must stay inside.
TEST_F(FileLayersTest, PathsThatClimbOutOfTheFoldersAreRefused) {
    // A real file lies where "../secret.txt" leads from either folder, so a refusal cannot be
    // mistaken for a file that is simply missing.
    put("secret.txt", "outside");
    put("home/secret.txt", "outside too");
    // "game/.." would end up at the folder itself without leaving it, and is refused all the same.
    for (const char* climbing : {"../secret.txt", "gfx/../../secret.txt", "..", "game/.."}) {
        SCOPED_TRACE(climbing);
        // The empty string is how resolvePath reports a refusal; the calls after it have to fail
        // on the same path.
        EXPECT_EQ(platform::resolvePath(climbing), "");
        EXPECT_EQ(readGamePath(climbing), "<none>");
        EXPECT_FALSE(platform::fileExists(climbing));
        EXPECT_FALSE(File::open(climbing, FileMode::Write));
        EXPECT_FALSE(platform::writeWholeFileAtomically(climbing, "x"));
        EXPECT_TRUE(platform::listDirectory(climbing).empty());
    }
    // The loop tried to write through each path, so unchanged contents show that no write got out.
    EXPECT_EQ(readFile("secret.txt"), "outside");
    // Names merely containing dots are ordinary names.
    EXPECT_TRUE(platform::writeWholeFileAtomically("user/A..B.user", "x"));
    EXPECT_TRUE(fs::exists(path("home/user/A..B.user")));
}

// An installed game's data folder belongs to root; the player's game must
// run from it and save all the same.
TEST_F(FileLayersTest, AReadOnlyDataFolderIsFine) {
    const auto dataBefore = snapshot(path("data"));
    // The iterator does not yield the starting folder, which therefore needs a chmod of its own.
    // Mode 0555 keeps listing and reading possible while blocking the creation and removal of
    // entries. Root ignores these bits, and then the snapshot comparison at the end still catches
    // a stray write.
    for (const auto& entry : fs::recursive_directory_iterator(path("data")))
        if (entry.is_directory()) ::chmod(entry.path().c_str(), 0555);
    ::chmod(path("data").c_str(), 0555);

    loadLanguage("italiano");
    EXPECT_EQ(langText[0], "data italiano");
    quietly([] { saveProfile("ANN"); });
    EXPECT_TRUE(fs::exists(path("home/user/ANN.user")));
    // The data folder's config names DATA and english. Saving writes the new name and the language
    // just loaded into the user folder's copy instead.
    EXPECT_EQ(readFile("home/user/game.cfg"), "ANN\r\nitaliano\r\n");

    // The write bits must return before TearDown, or the tree could not be deleted. The checks
    // above use EXPECT, not ASSERT, so a failing one still gets here.
    for (const auto& entry : fs::recursive_directory_iterator(path("data")))
        if (entry.is_directory()) ::chmod(entry.path().c_str(), 0755);
    ::chmod(path("data").c_str(), 0755);
    EXPECT_EQ(snapshot(path("data")), dataBefore);
}

TEST_F(FileLayersTest, APlayersOwnLanguageAndLevelAreUsed) {
    put("home/game/english.lang", "my english\n");
    put("home/game/klingon.lang", "tlhIngan\n");
    // With an empty name the English file is used, and the player's copy of it wins over the one
    // in data.
    loadLanguage("");
    EXPECT_EQ(langText[0], "my english");
    loadLanguage("klingon");
    EXPECT_EQ(langName, "klingon");
    EXPECT_EQ(langText[0], "tlhIngan");

    // The two maps differ in size alone, 3 by 3 against 7 by 4, so the loaded width and height
    // tell which file was read.
    put("data/maps/1.map", levelText("back_1", 1, 3, 3, allFloor, {}));
    put("home/maps/1.map", levelText("back_1", 1, 7, 4, allFloor, {}));
    ASSERT_EQ(load(1), 0);
    EXPECT_EQ(mapWidth, 7);
    EXPECT_EQ(mapHeight, 4);
}

// Only the user folder holds saves, so only there are unfinished ones.
TEST_F(FileLayersTest, LeftoverSavesAreClearedInTheUserFolderOnly) {
    const std::string leftover = "hiscore.dat.tmp999999999.1";
    put("home/user/" + leftover, "half");
    put("data/user/" + leftover, "half");
    // The filter accepts any name, so the result of 1 depends on which folders are searched:
    // counting the data folder's twin would make it 2.
    EXPECT_EQ(platform::removeAbandonedTemporaries("user", [](const std::string&) { return true; }),
              1);
    EXPECT_FALSE(fs::exists(path("home/user/" + leftover)));
    EXPECT_TRUE(fs::exists(path("data/user/" + leftover)));
}

TEST(GameFolders, StartUpChoosesTheDataAndUserFolders) {
    struct Case {
        const char* what;
        platform::FolderFacts facts;
        FolderChoice expected;
    };
    const std::string installed = "/usr/share/zorvinks";
    // The order shows which fact wins. A folder given with --data beats the rest, then comes the
    // run folder, then an installed one. Just the installed cases get a separate user folder; an
    // empty one elsewhere means that saves go beside the data. The XDG rules call for absolute
    // paths, so "xdg" falls back to the default under home.
    const Case cases[] = {
        {"--data names both", {"mine", true, installed, "/xdg", "/home/ann"}, {"mine", "", false}},
        {"the run folder is both", {"", true, installed, "/xdg", "/home/ann"}, {"", "", false}},
        {"installed, XDG_DATA_HOME",
         {"", false, installed, "/xdg", "/home/ann"},
         {installed, "/xdg/zorvinks", true}},
        {"installed, the default under home",
         {"", false, installed, "", "/home/ann"},
         {installed, "/home/ann/.local/share/zorvinks", true}},
        {"a relative XDG_DATA_HOME is ignored",
         {"", false, installed, "xdg", "/home/ann"},
         {installed, "/home/ann/.local/share/zorvinks", true}},
        {"no home: no user folder yet", {"", false, installed, "", ""}, {installed, "", true}},
        {"nothing installed: the start folder",
         {"", false, "", "/xdg", "/home/ann"},
         {"", "", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FolderChoice choice = chooseGameFolders(c.facts);
        EXPECT_EQ(choice.data, c.expected.data);
        EXPECT_EQ(choice.user, c.expected.user);
        EXPECT_EQ(choice.installed, c.expected.installed);
    }
}

TEST(GameFolders, TheUserFolderIsMadeWithItsParentsPrivate) {
    const fs::path base = fs::temp_directory_path() / ("zorvinks-home-" + std::to_string(getpid()));
    // A crashed run with the same process id could have left this folder, and the first call below
    // has to start from nothing.
    fs::remove_all(base);
    const fs::path folder = base / "share" / "zorvinks";
    EXPECT_TRUE(platform::makeUserFolder(folder.string()));
    // A second call finds the folder already there, which counts as success, as it must on each
    // later start of the game.
    EXPECT_TRUE(platform::makeUserFolder(folder.string()));
    // The mask drops the set-id and sticky bits, which a new folder can inherit, and leaves the
    // nine permission bits to compare with 0700.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove_all(base);
}

}  // namespace
