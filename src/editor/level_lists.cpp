#include "editor/level_lists.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/editor_texts.h"
#include "editor/level_recovery.h"
#include "editor/level_store.h"
#include "level/level_files.h"
#include "level/level_numbers.h"
#include "level/level_text.h"
#include "platform/input.h"
#include "screens/file_notice_boxes.h"
#include "screens/menu.h"
#include "screens/menu_screen_frame.h"
#include "screens/profile_file.h"
#include "screens/shown_screen.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"

namespace {

constexpr int halfButtonWidth = 64;
constexpr int listTop = 150;
constexpr int messageY = 124;
// The player's levels one page of a list shows: the rows must end above the
// player's line at the bottom of the screen.
constexpr int editorListLevelsPerPage = 4;
constexpr int playListLevelsPerPage = 7;
constexpr int unusableTint = 110;

// A level the game can open, or a file dropped in under a name it cannot
// use: a grey row, which only says why.
struct ListedLevel {
    std::string name;
    bool usable = true;
};

// The page of "My levels" a level was last chosen from: a level refused,
// played or watched brings the list back there.
int myLevelsPage = 1;

std::vector<ListedLevel> listedLevels() {
    std::vector<ListedLevel> levels;
    for (const std::string& name : listCustomLevels()) levels.push_back({name, true});
    for (const std::string& name : listUnusableLevelNames()) levels.push_back({name, false});
    std::sort(levels.begin(), levels.end(),
              [](const ListedLevel& a, const ListedLevel& b) { return a.name < b.name; });
    return levels;
}

MenuPtr listMenu() {
    return tmenu::Create(screenCenterX - halfButtonWidth, listTop, imgMenu, 0, 1);
}

// Runs the menu until a row is chosen; its key, upper-cased by the menu.
std::string runList(const std::string& caption) {
    MenuScreenFrame frame;
    platform::flushInput();
    for (;;) {
        frame.begin();
        if (!caption.empty()) drawText(caption, 0, messageY, 1, 1);
        const std::string choice = frame.menuAndPointer();
        frame.end();
        if (!choice.empty()) return choice;
        if (platform::keyHit(platform::Key::Escape) > 0) return "BACK";
    }
}

int rowNumber(const std::string& key) {
    if (key.size() < 2 || key[0] != 'L') return -1;
    for (std::size_t i = 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return -1;
    }
    return std::stoi(key.substr(1));
}

void refuseLevel(const std::string& path) {
    logProblem("Level not opened, it could not be loaded: " + path);
    showNoticeBox({langText[textCannotLoadLevel], path});
}

void refuseUnusableName(const std::string& name) {
    const std::string path = printableName(levelFileOf(name));
    logProblem("Level not opened, its name is not one the game can use: " + path);
    showNoticeBox({langText[textCannotLoadLevel], path, editorText("box_name_unusable")});
}

bool openText(const std::string& text, const std::string& path, const std::string& name,
              const std::string& solution) {
    EditLevel level;
    if (!readLevelText(text, level).empty() || level.layers < 1) {
        refuseLevel(path);
        return false;
    }
    // A level of one layer gets the upper layer the editor paints.
    if (level.layers < editLayers) {
        EditLevel grown = blankLevel(level.width, level.height);
        for (int x = 0; x < level.width; ++x) {
            for (int y = 0; y < level.height; ++y)
                grown.cell(x, y, floorLayer) = level.cell(x, y, floorLayer);
        }
        grown.tileset = level.tileset;
        grown.spare = level.spare;
        grown.entities = level.entities;
        level = grown;
    }
    openEditorSession(level, name, solution);
    return true;
}

bool openOwn(const ListedLevel& listed) {
    if (!listed.usable) {
        refuseUnusableName(listed.name);
        return false;
    }
    const std::string& name = listed.name;
    std::string text;
    if (!readCustomLevel(name, text).empty()) {
        refuseLevel(levelFileOf(name));
        return false;
    }
    return openText(text, levelFileOf(name), name, readCustomSolution(name));
}

bool openCopy(int number) {
    std::string text;
    const std::string path = "maps/" + std::to_string(number) + ".map";
    if (!readShippedLevel(number, text).empty()) {
        refuseLevel(path);
        return false;
    }
    return openText(text, path, "", "");
}

int pageCount(std::size_t names, int perPage) {
    return std::max(1, static_cast<int>((names + perPage - 1) / static_cast<std::size_t>(perPage)));
}

std::string pageLabel(int page, int count) {
    return editorText("row_page") + " " + std::to_string(page) + "/" + std::to_string(count);
}

// The rows of one page of the player's levels (keyed by their place in the
// whole list), then a row that turns the pages when there are several.
void addLevelRows(const MenuPtr& menu, const std::vector<ListedLevel>& levels, int page,
                  int perPage) {
    const std::size_t first = static_cast<std::size_t>((page - 1) * perPage);
    for (std::size_t i = first; i < levels.size() && i < first + perPage; ++i) {
        MenuPtr row =
            menu->AddItemText(printableName(levels[i].name), "L" + std::to_string(i), nullptr);
        if (!levels[i].usable) {
            row->Color(unusableTint, unusableTint, unusableTint, unusableTint, unusableTint,
                       unusableTint);
        }
    }
    const int count = pageCount(levels.size(), perPage);
    if (count > 1) menu->AddItemValue(pageLabel(page, count), "PAGE", page, 1, count, 1);
}

// The level kept when the game ended with it not saved: under its name, if
// it had one, and marked as not saved, for it is not in its file.
bool restoreLevel(const RecoveredLevel& recovered) {
    if (!openText(recovered.mapText, recoveryFilePath(), recovered.name, recovered.solution))
        return false;
    markEditorNotSaved();
    editor.message = editorText("not_saved");
    return true;
}

// The shipped level a copy is made of, chosen with "<" and ">" on its own
// row; the row under it says what a click there does with that level.
std::string chosenLevelLabel(int number) {
    return editorText("row_level") + " " + std::to_string(number);
}

std::string openCopyLabel(int number) {
    std::string label = editorText("row_open");
    const std::size_t at = label.find("{n}");
    if (at != std::string::npos) label.replace(at, 3, std::to_string(number));
    return label;
}

int lastShippedLevel() { return std::max(1, highestLevelFileNumber()); }

}  // namespace

bool runEditorOpenList() {
    const ShownScreen shown("levels");
    loadEditorTexts();
    const std::vector<ListedLevel> levels = listedLevels();
    const std::optional<RecoveredLevel> recovered = readRecoveredLevel();
    // A recovery file that cannot be read is told before the list.
    tellFileNotices();
    // The restore row takes the place of one of the player's levels.
    const int levelsPerPage = editorListLevelsPerPage - (recovered ? 1 : 0);
    int page = 1;
    int copyNumber = 1;
    bool opened = false;
    for (bool done = false; !done;) {
        tmenu::ClearAll();
        MenuPtr menu = listMenu();
        if (recovered) menu->AddItemText(editorText("restore_level"), "RESTORE", nullptr);
        menu->AddItemText(editorText("row_new"), "NEW", nullptr);
        addLevelRows(menu, levels, page, levelsPerPage);
        // The row's own gauge shows no number: its label does.
        MenuPtr copyRow = menu->AddItemValue(chosenLevelLabel(copyNumber), "COPYNUM", copyNumber, 1,
                                             lastShippedLevel(), 1);
        menu->AddItemText(openCopyLabel(copyNumber), "COPY", nullptr);
        menu->AddItemText(editorText("row_back"), "BACK", nullptr);
        menu->Selected();
        const std::string choice = runList("");
        done = true;
        if (choice == "PAGE" || choice == "COPYNUM") {
            if (choice == "PAGE") page = menuValue;
            if (choice == "COPYNUM") copyNumber = copyRow->value;
            done = false;
        } else if (choice == "RESTORE" && recovered) {
            opened = restoreLevel(*recovered);
            done = opened;
        } else if (choice == "NEW") {
            openEditorSession(blankLevel(newLevelWidth, newLevelHeight), "", "");
            opened = true;
        } else if (choice == "COPY") {
            opened = openCopy(copyNumber);
            done = opened;
        } else if (const int row = rowNumber(choice);
                   row >= 0 && row < static_cast<int>(levels.size())) {
            opened = openOwn(levels[static_cast<std::size_t>(row)]);
            done = opened;
        }
    }
    tmenu::ClearAll();
    // Restored, or passed over for another level: offered once.
    if (opened && recovered) forgetRecoveredLevel();
    return opened;
}

CustomLevelChoice runCustomLevelsList() {
    const ShownScreen shown("levels");
    loadEditorTexts();
    tmenu::ClearAll();
    const std::vector<ListedLevel> levels = listedLevels();
    CustomLevelChoice chosen;
    std::string choice = "PAGE";
    int page = std::clamp(myLevelsPage, 1, pageCount(levels.size(), playListLevelsPerPage));
    while (choice == "PAGE") {
        tmenu::ClearAll();
        MenuPtr menu = listMenu();
        addLevelRows(menu, levels, page, playListLevelsPerPage);
        menu->AddItemText(editorText("row_back"), "BACK", nullptr);
        menu->Selected();
        choice = runList(levels.empty() ? editorText("no_levels") : "");
        if (choice == "PAGE") page = menuValue;
        const int picked = rowNumber(choice);
        if (picked >= 0 && picked < static_cast<int>(levels.size()) &&
            !levels[static_cast<std::size_t>(picked)].usable) {
            refuseUnusableName(levels[static_cast<std::size_t>(picked)].name);
            choice = "PAGE";
        }
    }
    tmenu::ClearAll();
    myLevelsPage = page;
    const int row = rowNumber(choice);
    if (row < 0 || row >= static_cast<int>(levels.size())) {
        myLevelsPage = 1;
        return chosen;
    }
    chosen.name = levels[static_cast<std::size_t>(row)].name;

    MenuPtr actions = listMenu();
    actions->AddItemText(editorText("row_play"), "PLAY", nullptr);
    if (!readCustomSolution(chosen.name).empty()) {
        actions->AddItemText(editorText("row_show_me"), "SHOWME", nullptr);
    }
    actions->AddItemText(editorText("row_back"), "BACK", nullptr);
    actions->Selected();
    const std::string action = runList(chosen.name);
    tmenu::ClearAll();
    if (action == "PLAY") chosen.action = CustomLevelChoice::Action::Play;
    if (action == "SHOWME") chosen.action = CustomLevelChoice::Action::ShowMe;
    if (chosen.action == CustomLevelChoice::Action::Back) myLevelsPage = 1;
    return chosen;
}

void resetLevelLists() { myLevelsPage = 1; }
