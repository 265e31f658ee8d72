// The language screen: one row per language file in game/, shown at the very
// first start and from the options menu.
#include "screens/language_screen.h"

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/file.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/game_complete.h"
#include "screens/language.h"
#include "screens/menu.h"
#include "screens/shown_screen.h"
#include "screens/text_lines.h"
#include "screens/title_screen.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"

namespace {

const char* const languageSuffix = ".lang";
constexpr int halfButtonWidth = 64;
constexpr int halfRowHeight = 16;
constexpr int backgroundFrame = 2;
constexpr int pointerFrame = 1;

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
    const platform::ImageHandle background =
        platform::loadStrip("gfx/sfondo.png", 64, 64, 0, 4, -1);
    const std::vector<std::string> files = listLanguages();
    buildLanguageMenu(files);
    platform::flushInput();
    int chosen = -1;
    float offset = 0.0f;
    while (chosen == -1) {
        platform::tileImage(background, offset, 0, backgroundFrame);
        drawTitleHeader(platform::displayWidth() / 2 - platform::imageWidth(imgTitle) / 2, 0);
        tmenu::Update();
        if (!menuChoice.empty()) chosen = rowNumber(menuChoice, static_cast<int>(files.size()));
        platform::setColor(255, 255, 255);
        platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                            static_cast<float>(platform::pointerY()), pointerFrame);
        platform::setBlend(platform::BlendMode::Alpha);
        if (!platform::channelPlaying(musicChannel))
            platform::playOnChannel(musicChannel, titleSong);
        if (platform::closeRequested()) quitGame();
        offset += 1.0f;
        drawText(versionText, 0, static_cast<float>(screenHeight - 20), 1, 1);
        platform::flip(-1);
    }
    loadLanguage(files[chosen]);
    tmenu::ClearAll();
}
