#include "app/already_running.h"

#include <cstdlib>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/start.h"
#include "platform/stop_requests.h"
#include "screens/language.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"

namespace {

constexpr int kExitAlreadyRunning = 1;
// Long enough to be read; the player may close it sooner.
constexpr int kShownMs = 8000;
const char* const kFallbackText = "Zorvinks is already running.";

// Until a click, a key, a close request or the time is up.
bool dismissed() {
    return platform::mouseHit(platform::kMouseLeft) > 0 ||
           platform::keyHit(platform::Key::Escape) > 0 ||
           platform::keyHit(platform::Key::Enter) > 0 || platform::closeRequested();
}

void showInWindow(const std::string& text) {
    setupDisplay(0);
    loadFonts();
    platform::setFont(fontSmall);
    const int until = platform::millisecs() + kShownMs;
    do {
        platform::setClearColor(0, 0, 0);
        platform::clearScreen();
        platform::setColor(255, 255, 255);
        drawText(text, 0, static_cast<float>(screenCenterY), 1, 1);
        platform::flip(-1);
    } while (!dismissed() && platform::millisecs() < until);
}

}  // namespace

void sayAlreadyRunning() {
    // Signals end this copy too, with the same status.
    platform::setStopHandler([] { std::exit(kExitAlreadyRunning); });
    // Read only, for the player's language.
    readGameConfig();
    loadLanguage(langName);
    const std::string& text = langText[textAlreadyRunning];
    const std::string shown = text.empty() ? kFallbackText : text;
    platform::printLine(shown);
    if (!platform::isHeadless()) showInWindow(shown);
    std::exit(kExitAlreadyRunning);
}
