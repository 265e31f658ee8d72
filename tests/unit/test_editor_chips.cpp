// The editor's settings row in every language, measured with the game's
// font: a switch shows one action at a time, and a row too long for the
// screen turns pages, every chip inside the 640 px row and clear of "Keep
// this solution". The hint is typed in the game's own letters.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/editor_texts.h"
#include "editor/editor_view.h"
#include "editor/level_save.h"
#include "editor/level_settings_chips.h"
#include "editor/level_settings_edit.h"
#include "editor/level_store.h"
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
