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

namespace {

const char* const languageSuffix = ".lang";
constexpr int halfButtonWidth = 64;
constexpr int halfRowHeight = 16;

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

MenuPtr buildLanguageMenu(const std::vector<std::string>& files) {
    const int count = static_cast<int>(files.size());
    MenuPtr menu =
        tmenu::Create(platform::displayWidth() / 2 - halfButtonWidth,
                      platform::displayHeight() / 2 - halfRowHeight * count, imgMenu, 0, 1);
    for (int i = 0; i < count; ++i) {
        menu->AddItemText(ownNameOf(files[i]), std::to_string(i), nullptr);
    }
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

void runLanguageScreen() {
    const ShownScreen shown("language");
    MenuScreenFrame frame;
    const std::vector<std::string> files = listLanguages();
    buildLanguageMenu(files);
    platform::flushInput();
    int chosen = -1;
    while (chosen == -1) {
        frame.begin();
        drawText(versionText, 0, static_cast<float>(screenHeight - 20), 1, 1);
        const std::string choice = frame.menuAndPointer();
        if (!choice.empty()) chosen = rowNumber(choice, static_cast<int>(files.size()));
        frame.end();
    }
    loadLanguage(files[chosen]);
    tmenu::ClearAll();
}
