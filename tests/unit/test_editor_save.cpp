// Saving a level in the editor keeps the player's work: another level of the
// same name is replaced only when the player says Yes, a file the game cannot
// read or the player protected is never written over, the level and its
// solution are saved together or not at all (a full disk, a read-only
// folder), what is saved is what the game opens, and the lists show only
// what can be opened.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "child_process_support.h"
#include "editor/edit_level.h"
#include "editor/level_save.h"
#include "editor/level_store.h"
#include "level/level_codes.h"
#include "level/level_limits.h"
#include "level/level_parse.h"
#include "level/level_text.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"
#include "shell_test_support.h"

namespace {

namespace fs = std::filesystem;

const std::string mapPath = "user/levels/old.map";
const std::string solutionPath = "user/levels/old.script";
const std::string oldMap = "back_1\r\n0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n0\r\n";
const std::string oldSolution = "# the old level's solution\r\n";
// Longer than the level's file, so a disk that fills up after the level's
// file has been written stops the solution's.
std::string newSolutionText() {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "# a line of the new level's solution\r\n";
    return text;
}
const std::string newSolution = newSolutionText();
// Over the solution's size limit (1 MB), and unreadable: only what the
// editor could read is its to drop.
constexpr std::uintmax_t oversizedSolution = 2u << 20;

// A corridor with a spawner and its base: a level the game plays.
std::string newMapText() {
    EditLevel level = blankLevel(4, 1);
    for (int x = 0; x < 4; ++x) level.cell(x, 0, floorLayer).icona = 1;
    LevelRecord spawner;
    spawner.tipo = kindSpawner;
    spawner.par1 = dirRight;
    spawner.par2 = colourBlue;
    LevelRecord base;
    base.tipo = kindBase;
    base.x = 3;
    base.par1 = colourBlue;
    level.entities = {spawner, base};
    return writeLevelText(level);
}

enum class Answer { NotAsked, Yes, No };
// How the save runs: as the test does, without root's privileges (for a file
// or folder the permissions close), or with every write past this many bytes
// failing, as on a full disk.
enum class Runs { AsIs, WithoutRoot, FullAfterMap };

// What stands in a file's place afterwards, against what stood there.
enum class After { Same, New, Gone };

struct SaveCase {
    const char* what;
    std::function<void()> place;  // besides old.map and old.script, both readable
    bool ownName;
    bool withSolution;
    Runs runs;
    Answer answer;
    After map;
    After solution;
    std::string message;
};

class EditorSaveTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        langText[textCannotRead] = "Cannot read this file:";
        langText[textNotSaved] = "Not saved:";
        langText[textDiskFull] = "disk full";
        langText[textFolderReadOnly] = "folder is read-only";
        langText[textCannotWrite] = "cannot write";
    }
    void TearDown() override {
        std::error_code error;
        fs::permissions(folder_, fs::perms::owner_all, error);
        for (const auto& entry : fs::recursive_directory_iterator(folder_, error))
            fs::permissions(entry.path(), fs::perms::owner_all, error);
        ShellTest::TearDown();
    }

    // Open to any user, so that a child without root may change them; the
    // case then closes what it needs closed.
    void placeOldLevel() {
        std::error_code error;
        fs::remove_all(path("user"), error);
        writeFile(mapPath, oldMap);
        writeFile(solutionPath, oldSolution);
        for (const std::string& at :
             {std::string(""), std::string("user"), std::string("user/levels")})
            fs::permissions(path(at), fs::perms::all);
        for (const std::string& at : {mapPath, solutionPath})
            fs::permissions(path(at), fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::group_write |
                                          fs::perms::others_read | fs::perms::others_write);
    }

    // A file's bytes (read whatever its permissions), "folder" or "none".
    std::string shown(const std::string& relative) const {
        const fs::path at = folder_ / relative;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(at, error))) return "none";
        if (fs::is_directory(at, error)) return "folder";
        const fs::perms permissions = fs::status(at, error).permissions();
        fs::permissions(at, fs::perms::owner_read, fs::perm_options::add, error);
        std::string bytes = readFile(relative);
        fs::permissions(at, permissions, error);
        return bytes;
    }

    std::vector<std::string> leftovers() const {
        std::vector<std::string> found;
        for (const std::string& name : platform::listDirectory("user/levels"))
            if (name.find(".tmp") != std::string::npos) found.push_back(name);
        return found;
    }

    // The save as the editor makes it, and the player's answer when asked;
    // the help line's words, or "asked" when a No left it at the question.
    static std::string save(const SaveCase& c, const std::string& mapText) {
        LevelSaveRequest request;
        request.name = "old";
        request.mapText = mapText;
        request.solutionText = c.withSolution ? newSolution : "";
        request.ownName = c.ownName;
        LevelSaveResult result = saveLevel(request);
        const bool asked = result.outcome == LevelSaveResult::Outcome::AskReplace;
        if (asked != (c.answer != Answer::NotAsked)) return asked ? "asked" : "not asked";
        if (c.answer == Answer::No) return "asked, No";
        if (c.answer == Answer::Yes) {
            request.replaceAgreed = true;
            result = saveLevel(request);
        }
        return levelSaveMessage(result, request.name);
    }

    std::string run(const SaveCase& c, const std::string& mapText) {
        const auto cell = [&c, &mapText] { return save(c, mapText); };
        switch (c.runs) {
            case Runs::WithoutRoot:
                return child_process::run(child_process::giveUpRoot, cell);
            case Runs::FullAfterMap:
                return child_process::run(
                    [&mapText] {
                        child_process::limitFileSize(mapText.size() + 1);
                        return true;
                    },
                    cell);
            case Runs::AsIs:
                break;
        }
        return cell();
    }

    void chmodFile(const std::string& relative, mode_t mode) {
        ASSERT_EQ(::chmod(path(relative).c_str(), mode), 0);
    }
};

TEST_F(EditorSaveTest, TheOldPairStaysWholeUnlessTheNewPairIsSaved) {
    const std::string mapText = newMapText();
    ASSERT_GT(newSolution.size(), mapText.size());
    const std::vector<SaveCase> cases = {
        {"another level's name, answered Yes", [] {}, false, true, Runs::AsIs, Answer::Yes,
         After::New, After::New, "saved old"},
        {"another level's name, answered No", [] {}, false, true, Runs::AsIs, Answer::No,
         After::Same, After::Same, "asked, No"},
        {"its own name: no question, and the old solution goes with the old level", [] {}, true,
         false, Runs::AsIs, Answer::NotAsked, After::New, After::Gone, "saved old"},
        {"a level file that cannot be read", [this] { chmodFile(mapPath, 0); }, true, true,
         Runs::WithoutRoot, Answer::NotAsked, After::Same, After::Same,
         "Cannot read this file: user/levels/old.map"},
        {"a level file the player made read-only", [this] { chmodFile(mapPath, 0444); }, true, true,
         Runs::AsIs, Answer::NotAsked, After::Same, After::Same,
         "Not saved: user/levels/old.map, cannot write"},
        {"a solution that cannot be read, none to write", [this] { chmodFile(solutionPath, 0); },
         true, false, Runs::WithoutRoot, Answer::NotAsked, After::New, After::Same, "saved old"},
        {"a solution over its size, none to write",
         [this] { fs::resize_file(path(solutionPath), oversizedSolution); }, true, false,
         Runs::AsIs, Answer::NotAsked, After::New, After::Same, "saved old"},
        {"a folder in the solution's place, a solution to write",
         [this] {
             fs::remove(path(solutionPath));
             makeFolder(solutionPath);
         },
         true, true, Runs::AsIs, Answer::NotAsked, After::Same, After::Same,
         "Cannot read this file: user/levels/old.script"},
        {"a disk full once the level file is written", [] {}, true, true, Runs::FullAfterMap,
         Answer::NotAsked, After::Same, After::Same,
         "Not saved: user/levels/old.script, cannot write"},
        {"a read-only folder", [this] { chmodFile("user/levels", 0555); }, true, true,
         Runs::WithoutRoot, Answer::NotAsked, After::Same, After::Same,
         "Not saved: user/levels/old.map, folder is read-only"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        placeOldLevel();
        c.place();
        const std::string mapBefore = shown(mapPath);
        const std::string solutionBefore = shown(solutionPath);
        EXPECT_EQ(run(c, mapText), c.message);
        const auto expected = [](After after, const std::string& before, const std::string& now) {
            return after == After::Same ? before : after == After::New ? now : "none";
        };
        EXPECT_EQ(shown(mapPath), expected(c.map, mapBefore, mapText));
        EXPECT_EQ(shown(solutionPath), expected(c.solution, solutionBefore, newSolution));
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
    }
}

// The game opens what the editor saves: at every limit of the loader the
// level is saved and comes back through the game's parser; a cell more (in
// width, or in height, of a level with two layers) is refused by the size
// step and by the save, and no file is written.
TEST_F(EditorSaveTest, LevelsAtTheLoadersLimitsAreSavedAndOpenAgain) {
    struct Size {
        int width;
        int height;
    };
    const int tallest = static_cast<int>(maxMapCells / editLayers / maxMapSide);
    const Size limits[] = {{1, 1}, {724, 724}, {maxMapSide, tallest}, {tallest, maxMapSide}};
    const Size beyond[] = {{725, 724}, {maxMapSide, tallest + 1}, {maxMapSide + 1, 1}};
    for (const Size size : limits) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const EditLevel level = blankLevel(size.width, size.height);
        EXPECT_TRUE(mapSizeAccepted(level.layers, size.width, size.height));
        LevelSaveRequest request{"limit", writeLevelText(level), "", true, false};
        ASSERT_EQ(saveLevel(request).outcome, LevelSaveResult::Outcome::Saved);
        std::string saved;
        ASSERT_EQ(readCustomLevel("limit", saved), "");
        ParsedLevel parsed;
        EXPECT_EQ(parseLevel(saved, parsed), "");
        EXPECT_EQ(parsed.width, size.width);
        EXPECT_EQ(parsed.height, size.height);
    }
    for (const Size size : beyond) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        EXPECT_FALSE(mapSizeAccepted(editLayers, size.width, size.height));
        EditLevel level = blankLevel(1, 1);
        level.width = size.width;
        level.height = size.height;
        level.cells.resize(static_cast<std::size_t>(editLayers) * size.width * size.height);
        LevelSaveRequest request{"beyond", writeLevelText(level), "", true, false};
        const LevelSaveResult result = saveLevel(request);
        EXPECT_EQ(result.outcome, LevelSaveResult::Outcome::TooBig);
        EXPECT_EQ(levelSaveMessage(result, "beyond"), "save_too_big");
        EXPECT_FALSE(exists(levelFileOf("beyond")));
    }
}

// Only regular files are levels; a name the game cannot use is listed apart,
// so the list can say why it does not open; hidden files are nobody's level.
TEST_F(EditorSaveTest, TheListsHoldOnlyFilesAndTellUnusableNamesApart) {
    writeFile("user/levels/good.map", oldMap);
    writeFile("user/levels/my level.map", oldMap);
    writeFile("user/levels/\xc3\xa9.map", oldMap);
    writeFile("user/levels/.hidden.map", oldMap);
    writeFile("user/levels/good.script", oldSolution);
    makeFolder("user/levels/folder.map");
    ASSERT_EQ(::mkfifo(path("user/levels/pipe.map").c_str(), 0600), 0);
    fs::create_symlink(path("user/levels/good.map"), path("user/levels/linked.map"));
    fs::create_symlink("/nowhere", path("user/levels/dangling.map"));
    EXPECT_EQ(listCustomLevels(), (std::vector<std::string>{"good", "linked"}));
    EXPECT_EQ(listUnusableLevelNames(), (std::vector<std::string>{"my level", "\xc3\xa9"}));
}

}  // namespace
