// Every reader of a player's or an installation's file against what a real
// desktop puts in a file's place: nothing, a file the player may not read, a
// folder, a named pipe, a link to /dev/zero, a file far too large. Only a
// file that does not exist is made anew; anything else is left exactly as it
// was, and the reader neither hangs nor reads without end.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "child_process_support.h"
#include "editor/edit_history.h"
#include "editor/editor_session.h"
#include "editor/level_recovery.h"
#include "level/level_files.h"
#include "screens/language.h"
#include "screens/profile_file.h"
#include "screens/profile_store.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "screens/tutorial_file.h"
#include "shell/file_notices.h"
#include "shell/game_config.h"
#include "shell/game_state.h"
#include "shell_test_support.h"

namespace {

namespace fs = std::filesystem;

enum class Fault { Missing, Unreadable, Folder, Pipe, LinkToZero, TooLarge };

const char* faultName(Fault fault) {
    switch (fault) {
        case Fault::Missing:
            return "missing";
        case Fault::Unreadable:
            return "unreadable";
        case Fault::Folder:
            return "a folder";
        case Fault::Pipe:
            return "a named pipe";
        case Fault::LinkToZero:
            return "a link to /dev/zero";
        case Fault::TooLarge:
            return "too large";
    }
    return "";
}

constexpr std::uintmax_t hugeBytes = 100u << 20;
// One reader: its file, a good content for it, and the read with a check of
// what it did ("" when the outcome is the one expected for the fault).
struct Reader {
    const char* name;
    std::string path;
    std::string good;
    std::function<std::string(Fault)> readAndCheck;
};

std::string expectTrue(bool ok, const std::string& what) { return ok ? "" : what; }

class UnreadableFileTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        resetLanguage();
        resetLevelFiles();
        captureLog();
        // Children without privileges still write the log.
        writeFile("captured_log.txt", "");
        fs::permissions(path("captured_log.txt"), fs::perms::all);
        fs::permissions(folder_, fs::perms::all);
    }
    void TearDown() override {
        resetLanguage();
        resetLevelFiles();
        ShellTest::TearDown();
    }

    void place(const Reader& reader, Fault fault) {
        const std::string at = path(reader.path);
        fs::create_directories(fs::path(at).parent_path());
        fs::permissions(fs::path(at).parent_path(), fs::perms::all);
        switch (fault) {
            case Fault::Missing:
                // Another reader's cell may have saved it (a profile save
                // writes game.cfg as well).
                clear(reader);
                break;
            case Fault::Unreadable:
                writeFile(reader.path, reader.good);
                fs::permissions(at, fs::perms::none);
                break;
            case Fault::Folder:
                fs::create_directories(at);
                break;
            case Fault::Pipe:
                ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
                break;
            case Fault::LinkToZero:
                fs::create_symlink("/dev/zero", at);
                break;
            case Fault::TooLarge:
                writeFile(reader.path, reader.good);
                fs::resize_file(at, hugeBytes);
                break;
        }
    }

    // What stands at the path afterwards, in a few words: a file's bytes are
    // compared through their size and first bytes.
    std::string describe(const Reader& reader) const {
        const std::string at = path(reader.path);
        std::error_code error;
        const fs::file_status status = fs::symlink_status(at, error);
        if (!fs::exists(status)) return "nothing";
        if (fs::is_symlink(status)) return "link to " + fs::read_symlink(at, error).string();
        if (fs::is_directory(status)) return "folder";
        if (fs::is_fifo(status)) return "pipe";
        const auto permissions = status.permissions();
        fs::permissions(at, fs::perms::owner_read | fs::perms::owner_write, error);
        std::string head(64, '\0');
        std::ifstream in(at, std::ios::binary);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        fs::permissions(at, permissions, error);
        return "file of " + std::to_string(fs::file_size(at, error)) + " bytes starting " + head;
    }

    void clear(const Reader& reader) {
        std::error_code error;
        fs::permissions(path(reader.path), fs::perms::owner_all, error);
        fs::remove_all(path(reader.path), error);
    }

    std::vector<Reader> readers() {
        ProfileData ann;
        ann.name = "ANN";
        ann.level = 9;
        ann.score = 50000;
        ann.language = "english";
        std::string table;
        for (int i = 0; i < highScoreCount; ++i)
            table += std::string("\x10\x27\0\0\x02\0\0\0", 8) + "P\r\n" + std::string(8, '\0');
        return {
            {"profile", "user/ANN.user", encodeProfile(ann),
             [](Fault fault) {
                 userName = "OLD";
                 const bool loaded = loadProfileChecked("ANN");
                 if (fault == Fault::Missing)
                     return expectTrue(loaded && userName == "ANN", "a new profile is made");
                 if (loaded || userName != "OLD") return std::string("the player changed");
                 // Nor may a save of that name write over it.
                 saveProfile("ANN");
                 return std::string();
             }},
            {"high scores", "user/hiscore.dat", table,
             [](Fault fault) {
                 loadHighScores();
                 saveHighScores();
                 if (fault == Fault::Missing)
                     return expectTrue(!highScoreFileKept, "the table is made and saved");
                 return expectTrue(highScoreFileKept && hiscoreName[0] == "Zorvinks",
                                   "the default table plays, kept in memory");
             }},
            {"settings", "user/game.cfg", "ANN\r\nenglish\r\n",
             [](Fault fault) {
                 userName = "OLD";
                 readGameConfig();
                 if (userName != "OLD") return std::string("the player changed");
                 const bool written = writeGameConfig("OLD");
                 return expectTrue(written == (fault == Fault::Missing),
                                   "written only where there was no file");
             }},
            {"language", "game/hostile.lang", "T0\r\nT1\r\n",
             [](Fault) {
                 langText.fill("before");
                 loadLanguage("hostile");
                 return expectTrue(langText[1] == "before", "the texts stay as they were");
             }},
            {"tutorial", "game/tutorial.hostile.txt", "*START_PAGE\nHi\n*END_PAGE\n*END_FILE\n",
             [](Fault) {
                 return expectTrue(!readTutorialLines("hostile").has_value(), "no pages");
             }},
            {"world", "maps/world.wld", "91\r\n91\r\n1\r\n",
             [](Fault) {
                 loadWorldFile();
                 return expectTrue(!worldFileRead(), "the world file counts as unread");
             }},
            {"unsaved level", recoveryFilePath(), encodeRecoveredLevel({"", levelOfOneCell(), ""}),
             [](Fault fault) {
                 // The game ends under the editor with a level not saved.
                 openEditorSession(blankLevel(4, 3), "", "");
                 performEdit({replaceLevel(editor.level, blankLevel(5, 3))});
                 const bool offered = readRecoveredLevel().has_value();
                 keepUnsavedLevel();
                 closeEditorSession();
                 if (fault == Fault::Missing)
                     return expectTrue(!offered && readRecoveredLevel().has_value(),
                                       "the level is kept in a new file");
                 return expectTrue(!offered, "nothing is offered");
             }},
            {"level", "maps/3.map", levelOfOneCell(),
             [](Fault fault) {
                 const int result = loadLevel(3);
                 return expectTrue(result == (fault == Fault::Missing ? levelMissing : levelBroken),
                                   "the level is not loaded, and not taken as absent");
             }},
        };
    }

    static std::string levelOfOneCell() { return "back_1\n0\n1\n1\n1\n0\n1\n0\n"; }
};

TEST_F(UnreadableFileTest, EveryReaderAgainstEveryFault) {
    const Fault faults[] = {Fault::Missing, Fault::Unreadable, Fault::Folder,
                            Fault::Pipe,    Fault::LinkToZero, Fault::TooLarge};
    for (const Reader& reader : readers()) {
        for (Fault fault : faults) {
            SCOPED_TRACE(std::string(reader.name) + ", " + faultName(fault));
            place(reader, fault);
            const std::string before = describe(reader);
            const std::string problem =
                // A file the player may not read stops root only in name.
                fault == Fault::Unreadable
                    ? child_process::runWithoutRoot([&] { return reader.readAndCheck(fault); })
                    : reader.readAndCheck(fault);
            EXPECT_EQ(problem, "");
            // Only a missing file may be made; whatever stood there stays.
            if (fault != Fault::Missing) {
                EXPECT_EQ(describe(reader), before);
            }
            clear(reader);
        }
    }
}

// The reason reaches the player's eyes too, naming the file, and the log
// has it even without DEBUG.
TEST_F(UnreadableFileTest, AProfileThatCannotBeReadIsToldAndLoggedWithoutDebug) {
    logEnabled = 0;
    place(readers()[0], Fault::Pipe);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadProfileChecked("ANN"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Cannot read user/ANN.user: not a regular file"), std::string::npos)
        << said;
    const std::vector<NoticeLines> notices = takeFileNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].at(1), "user/ANN.user");
}

// The profile screen reads each row without making its player current.
TEST_F(UnreadableFileTest, AProfileRowIsReadWithoutTakingThePlayer) {
    ProfileData zed;
    zed.name = "ZED";
    zed.level = 40;
    zed.completed = 1;
    writeFile("user/ZED.user", encodeProfile(zed));
    userName = "ANN";
    currentLevel = 3;
    const ProfileRow row = readProfileRow("ZED");
    EXPECT_TRUE(row.available);
    EXPECT_TRUE(row.completed);
    EXPECT_EQ(row.level, 40);
    EXPECT_EQ(userName, "ANN");
    EXPECT_EQ(currentLevel, 3);
    place(readers()[0], Fault::Folder);
    EXPECT_FALSE(readProfileRow("ANN").available);
}

}  // namespace
