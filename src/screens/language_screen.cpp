// The language screen: one row per language file in game/, shown at the very
// first start and from the options menu.
#include "screens/language_screen.h"

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/file.h"
#include "platform/input.h"
#include "screens/language.h"
#include "screens/menu.h"
#include "screens/menu_screen_frame.h"
#include "screens/shown_screen.h"
#include "screens/text_lines.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

const char* const languageSuffix = ".lang";
constexpr int halfButtonWidth = 64;
constexpr int halfRowHeight = 16;
const char* const backKey = "BACK";

std::vector<std::string> listLanguages() {
    std::vector<std::string> files;
    for (const std::string& entry : platform::listDirectory("game")) {
        if (entry.find(languageSuffix) != std::string::npos) files.push_back(entry);
    }
    return files;
}

// A language names itself in the first line of its file ("Español"), so a
// language dropped into game/ needs no change here; a file without that
// line shows its file name.
std::string ownNameOf(const std::string& file) {
    TextLineLimits firstLineOnly;
    firstLineOnly.maxLines = 1;
    const auto lines = readTextLines("game/" + file, firstLineOnly);
    if (lines && !lines->empty() && !lines->front().empty()) return lines->front();
    return file.substr(0, file.find(languageSuffix));
}

bool isCurrentLanguage(const std::string& file) {
    return !langName.empty() && file.substr(0, file.find(languageSuffix)) == langName;
}

// The language in use wears marks either side (Latin-1 guillemets, as the
// game's texts are one byte a letter): "» English «".
std::string rowLabelOf(const std::string& file) {
    const std::string name = ownNameOf(file);
    return isCurrentLanguage(file) ? "\xBB " + name + " \xAB" : name;
}

MenuPtr buildLanguageMenu(const std::vector<std::string>& files, bool offerBack) {
    const int count = static_cast<int>(files.size());
    const int rows = count + (offerBack ? 1 : 0);
    MenuPtr menu =
        tmenu::Create(platform::displayWidth() / 2 - halfButtonWidth,
                      platform::displayHeight() / 2 - halfRowHeight * rows, imgMenu, 0, 1);
    for (int i = 0; i < count; ++i) {
        menu->AddItemText(rowLabelOf(files[i]), std::to_string(i), nullptr);
    }
    if (offerBack) menu->AddItemText(langText[textBack], backKey, nullptr);
    return menu;
}

// A key is the row's number; anything else reported is not a row of ours.
int rowNumber(const std::string& key, int count) {
    if (key.empty() || key.size() > 6) return -1;
    for (char c : key) {
        if (c < '0' || c > '9') return -1;
    }
    const int number = std::stoi(key);
    return number < count ? number : -1;
}

}  // namespace

bool runLanguageScreen(bool offerBack) {
    const ShownScreen shown("language");
    MenuScreenFrame frame;
    const std::vector<std::string> files = listLanguages();
    buildLanguageMenu(files, offerBack);
    platform::flushInput();
    int chosen = -1;
    bool back = false;
    while (chosen == -1 && !back) {
        frame.begin();
        drawText(versionText, 0, static_cast<float>(screenHeight - 20), 1, 1);
        const std::string choice = frame.menuAndPointer();
        back = offerBack && choice == backKey;
        if (!choice.empty() && !back) chosen = rowNumber(choice, static_cast<int>(files.size()));
        frame.end();
    }
    if (!back) loadLanguage(files[chosen]);
    tmenu::ClearAll();
    return !back;
}
