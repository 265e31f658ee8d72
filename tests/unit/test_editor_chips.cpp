// The editor's settings row in every language, measured with the game's
// font: a switch shows one action at a time, and a row too long for the
// screen turns pages, every chip inside the 640 px row and clear of "Keep
// this solution". The hint is typed in the game's own letters. Values are
// shown in the player's words: cells as the checks name them, times in
// seconds, tile sets by their world.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/editor_texts.h"
#include "editor/editor_view.h"
#include "editor/level_checks.h"
#include "editor/level_save.h"
#include "editor/level_settings_chips.h"
#include "editor/level_settings_edit.h"
#include "editor/level_store.h"
#include "editor/shown_values.h"
#include "level/level_codes.h"
#include "level/level_limits.h"
#include "level/level_settings.h"
#include "level/level_text.h"
#include "platform/input.h"
#include "shell/assets.h"
#include "shell/game_config.h"
#include "shell_test_support.h"

namespace {

class EditorChipsTest : public ShellTest {
protected:
    void TearDown() override {
        closeEditorSession();
        ShellTest::TearDown();
    }

    // The language's texts and the game's font, as the build makes them.
    void useLanguage(const std::string& language) {
        const std::filesystem::path run = ZORVINKS_BUILT_RUN;
        makeFolder("game");
        makeFolder("gfx");
        const auto copy = std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy_file(run / "game" / (language + ".editor"),
                                   path("game/" + language + ".editor"), copy);
        std::filesystem::copy_file(run / kFontFile, path(kFontFile), copy);
        langName = language;
        loadFonts();
        loadEditorTexts();
    }

    // A language of a few lines, written here: the words each test reads.
    void useTexts(const std::string& language, const std::vector<std::string>& lines) {
        std::string file;
        for (const std::string& line : lines) file += line + "\r\n";
        writeFile("game/" + language + ".editor", file);
        langName = language;
        loadEditorTexts();
    }

    // A switch that bridges a cell and puts down a teleporter: the
    // teleporter's settings make the longest row a switch has.
    static void openSwitch(int shownAction) {
        EditLevel level = blankLevel(8, 4);
        LevelRecord aSwitch;
        aSwitch.tipo = kindSwitch;
        aSwitch.x = 1;
        aSwitch.y = 1;
        tazione bridge;
        bridge.tipo = actionBridge;
        bridge.par = {2, 1, 0, 0, 0};
        tazione teleporter;
        teleporter.tipo = actionPlaceTeleporter;
        teleporter.par = {3, 1, 7, 3, dirRandom};
        aSwitch.azioni = {bridge, teleporter};
        level.entities.push_back(aSwitch);
        openEditorSession(level, "", "");
        selectEntity(0);
        editor.actionShown = shownAction;
    }
};

}  // namespace

TEST_F(EditorChipsTest, EveryPageOfASwitchsRowFitsInEveryLanguage) {
    if (std::string(ZORVINKS_BUILT_RUN).empty()) GTEST_SKIP() << "the sanitizer build makes no texts or font; the normal build runs this";
    struct Case {
        int action;
        std::vector<Setting> settings;  // over all pages, in order
    };
    const Case cases[] = {
        {0, {Setting::Action, Setting::ActionCell}},
        {1, {Setting::Action, Setting::ActionCell, Setting::Destination, Setting::ActionExit}}};
    for (const char* language : {"english", "italiano", "deutsch", "francais", "espanol"}) {
        useLanguage(language);
        for (const Case& c : cases) {
            for (const bool keepShown : {false, true}) {
                SCOPED_TRACE(std::string(language) + ", action " + std::to_string(c.action) +
                             (keepShown ? ", after a won run" : ""));
                openSwitch(c.action);
                if (keepShown) editor.wonRun = {{0, 3, 1, commandDown, -1}};
                std::vector<Setting> seen;
                int removes = 0;
                // "More >" turns to the next page; past the last comes the first.
                for (int page = 0; page < 10; ++page) {
                    editor.settingsPage = page;
                    const std::vector<Chip> chips = currentChips();
                    if (editor.settingsPage != page) break;
                    ASSERT_FALSE(chips.empty());
                    EXPECT_EQ(chips.front().kind, Chip::Kind::ShownAction);
                    int x = 0;
                    for (const Chip& chip : chips) {
                        EXPECT_GE(chip.x, x) << chip.text;  // left to right, none over another
                        EXPECT_LE(chip.x + chip.width, 640) << chip.text;
                        x = chip.x + chip.width;
                        if (chip.kind == Chip::Kind::EntitySetting) seen.push_back(chip.setting);
                        if (chip.kind == Chip::Kind::RemoveAction) ++removes;
                    }
                    EXPECT_EQ(chips.back().kind == Chip::Kind::Keep, keepShown);
                    const bool more = std::any_of(chips.begin(), chips.end(), [](const Chip& chip) {
                        return chip.kind == Chip::Kind::NextPage;
                    });
                    if (!more) break;
                }
                EXPECT_EQ(seen, c.settings);
                EXPECT_EQ(removes, 1);
                closeEditorSession();
            }
        }
    }
}

// The level's own settings, with their widest values, on each of their pages.
TEST_F(EditorChipsTest, EveryPageOfTheLevelsSettingsFitsInEveryLanguage) {
    if (std::string(ZORVINKS_BUILT_RUN).empty()) GTEST_SKIP() << "the sanitizer build makes no texts or font; the normal build runs this";
    for (const char* language : {"english", "italiano", "deutsch", "francais", "espanol"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        EditLevel level = blankLevel(maxMapSide, maxMapSide);
        level.tileset = "back_forest";
        LevelRecord settings;
        settings.tipo = kindLevelSettings;
        settings.x = settings.y = maxMapSide - 1;
        settings.par1 = 88;
        settings.text = "WWWWWWWWWWWWWWW";
        level.entities.push_back(settings);
        openEditorSession(level, "", "");
        std::vector<Chip::Kind> kinds;
        for (int page = 0; page < 4; ++page) {
            editor.levelPage = page;
            const std::vector<Chip> chips = currentChips();
            ASSERT_FALSE(chips.empty());
            EXPECT_EQ(chips.back().kind, Chip::Kind::MoreSettings);
            int x = 0;
            for (const Chip& chip : chips) {
                EXPECT_GE(chip.x, x) << chip.text;
                EXPECT_LE(chip.x + chip.width, 640) << chip.text;
                x = chip.x + chip.width;
                kinds.push_back(chip.kind);
            }
        }
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Chip::Kind::LevelSetting), 6);
        // The first page with each world's tiles, named by the world.
        editor.levelPage = 0;
        for (const char* tileset : {"back_1", "back_desert", "back_ice", "back_forest", "back_lava",
                                    "back_beach", "back_night", "back_crystal", "back_sky"}) {
            SCOPED_TRACE(tileset);
            editor.level.tileset = tileset;
            const std::vector<Chip> chips = currentChips();
            ASSERT_EQ(chips.size(), 4u);
            EXPECT_EQ(chips[2].text, editorText("floor_" + std::to_string(tilesetWorld(tileset))));
            EXPECT_LE(chips.back().x + chips.back().width, 640) << chips[2].text;
        }
        closeEditorSession();
    }
}

// A hint typed on the keyboard is kept as it was typed, in the game's
// one-byte set (the keys arrive as Latin-1 bytes): "Brücke été" is ten
// letters, ten bytes in the level and on its line of the saved file, as the
// font draws them (in UTF-8 it would be 13). Backspace takes one letter.
TEST_F(EditorChipsTest, AHintTypedWithAccentsIsKeptOneByteALetter) {
    const std::string typed = "Br\374cke \351t\351";  // Latin-1 in octal
    openEditorSession(blankLevel(8, 4), "accents", "");
    editor.typingHint = true;
    platform::injectText(typed + "!");
    typeHint();
    platform::injectKey(platform::Key::Backspace, true);
    platform::injectKey(platform::Key::Backspace, false);
    typeHint();
    EXPECT_EQ(editor.typed, typed);
    platform::injectKey(platform::Key::Enter, true);
    platform::injectKey(platform::Key::Enter, false);
    typeHint();
    EXPECT_FALSE(editor.typingHint);
    const std::string hint = levelSettingsOf(editor.level).hint;
    EXPECT_EQ(hint.size(), 10u);
    EXPECT_EQ(hint, typed);

    LevelSaveRequest request;
    request.name = editor.name;
    request.mapText = writeLevelText(editor.level);
    request.ownName = true;
    ASSERT_EQ(saveLevel(request).outcome, LevelSaveResult::Outcome::Saved);
    std::ifstream file(path("user/levels/accents.map"), std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(saved.find("\r\n" + typed + "\r\n"), std::string::npos);
    EditLevel loaded;
    ASSERT_EQ(readLevelText(saved, loaded), "");
    EXPECT_EQ(levelSettingsOf(loaded).hint, typed);
}

// The help line names the cell under the pointer as the checks name the cell
// of a problem, counted the same way (from 0, as the level file counts), so
// the cell a check names is found by moving the pointer until the two agree;
// wherever the field is scrolled.
TEST_F(EditorChipsTest, TheHoveredCellIsNamedAsTheChecksNameIt) {
    useTexts("cells", {"cell_name = x {x}, y {y}", "check_on_hole = An object stands on a hole"});
    EditLevel level = blankLevel(20, 12);
    LevelRecord base;
    base.tipo = kindBase;
    level.entities.push_back(base);
    struct Case {
        const char* name;
        int cellX, cellY;
        int scrollX, scrollY;
        const char* shown;
    };
    const Case cases[] = {
        {"the first cell", 0, 0, 0, 0, "x 0, y 0"},
        {"a cell in view", 4, 2, 0, 0, "x 4, y 2"},
        {"a cell of a scrolled field", 13, 9, -640, -384, "x 13, y 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level.entities[0].x = c.cellX;
        level.entities[0].y = c.cellY;
        openEditorSession(level, "", "");
        editor.scrollX = c.scrollX;
        editor.scrollY = c.scrollY;
        const std::vector<LevelProblem> problems = checkLevel(editor.level);
        const auto onHole = std::find_if(problems.begin(), problems.end(),
                                         [](const auto& p) { return p.key == "check_on_hole"; });
        ASSERT_NE(onHole, problems.end());
        // The pointer near the far corner of the cell, as a player points.
        platform::injectPointer(c.cellX * cellPixels + c.scrollX + 60,
                                c.cellY * cellPixels + c.scrollY + 60);
        EXPECT_EQ(hoveredCellText(), c.shown);
        EXPECT_EQ(problemLine(*onHole),
                  std::string("An object stands on a hole (") + c.shown + ")");
        closeEditorSession();
    }
    // Below the field, on the panel, no cell is named.
    openEditorSession(level, "", "");
    platform::injectPointer(100, editorFieldBottom + 10);
    EXPECT_EQ(hoveredCellText(), "");
}

// A time is stored in milliseconds and shown in seconds, in the language's
// own way of writing a fraction; the file keeps the milliseconds.
TEST_F(EditorChipsTest, StoredMillisecondsAreShownInSeconds) {
    LevelRecord spawner;
    spawner.tipo = kindSpawner;
    spawner.par3 = 2500;
    LevelRecord snapper;
    snapper.tipo = kindCreature;
    snapper.par1 = creatureSnapper;
    snapper.par3 = 125;
    LevelRecord trapdoor;
    trapdoor.tipo = kindCreature;
    trapdoor.par1 = creatureTrapdoor;
    trapdoor.par2 = 20000;
    trapdoor.par3 = 0;  // the game's own second
    LevelRecord aSwitch;
    aSwitch.tipo = kindSwitch;
    tazione pointer;
    pointer.tipo = actionPlacePointer;
    pointer.par = {1, 1, 0, 1750, 0};
    aSwitch.azioni = {pointer};
    struct Case {
        const char* language;
        LevelRecord entity;
        Setting setting;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"point", spawner, Setting::Interval, "2.5 s"},
        {"comma", spawner, Setting::Interval, "2,5 s"},
        {"point", snapper, Setting::SnapMs, "0.125 s"},
        {"point", trapdoor, Setting::TrapdoorMs, "20 s"},
        {"point", trapdoor, Setting::TrapdoorMoreMs, "1 s"},
        {"comma", aSwitch, Setting::ActionTurnMs, "1,75 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.shown);
        useTexts(c.language, {std::string("decimal_mark = ") + (c.language[0] == 'p' ? "." : ",")});
        bool isKey = true;
        EXPECT_EQ(settingValue(c.entity, c.setting, isKey), c.shown);
        EXPECT_FALSE(isKey);
    }
    EditLevel level = blankLevel(3, 1);
    spawner.x = spawner.y = 0;
    level.entities.push_back(spawner);
    EXPECT_NE(writeLevelText(level).find("\r\n2500\r\n"), std::string::npos);
}

// A tile set is named by the world it was drawn for and stepped through in
// the worlds' order; a tile picture of the player's own keeps its file name.
TEST_F(EditorChipsTest, TileSetsAreNamedAndOrderedByTheirWorld) {
    useTexts("worlds", {"set_tiles = Tiles", "floor_0 = Meadow floor", "floor_5 = Beach floor",
                        "floor_7 = Crystal cave floor"});
    EXPECT_EQ(tilesetName("back_1"), "Meadow floor");
    EXPECT_EQ(tilesetName("back_beach"), "Beach floor");
    EXPECT_EQ(tilesetName("back_crystal"), "Crystal cave floor");
    EXPECT_EQ(tilesetName("back_mine"), "Tiles: back_mine");
    // As the folder lists them: by name.
    const std::vector<std::string> listed = {
        "back_1",   "back_beach", "back_crystal", "back_desert", "back_forest",
        "back_ice", "back_lava",  "back_mine",    "back_night",  "back_sky"};
    const std::vector<std::string> stepped = {
        "back_1",     "back_desert", "back_ice",     "back_forest", "back_lava",
        "back_beach", "back_night",  "back_crystal", "back_sky",    "back_mine"};
    EXPECT_EQ(inWorldOrder(listed), stepped);
}
