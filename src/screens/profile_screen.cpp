// The profile screen: the players found in user/, a row to make a new one
// with the name typed on the keyboard, and a row back to the title.
#include "screens/profile_screen.h"

#include <cctype>
#include <string>
#include <vector>

#include "effects/sound_slots.h"
#include "level/level_files.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/file.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/language.h"
#include "screens/message_box.h"
#include "screens/profile_file.h"
#include "screens/profile_store.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "screens/shown_screen.h"
#include "screens/title_screen.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

const char* const profileSuffix = ".user";
const char* const playPrefix = "PLAY_";
constexpr int listLeftOfCentre = 70;
constexpr int listTop = 130;
constexpr int finishedFrame = 11;
constexpr int headingY = 70;
constexpr int entryX = 200;
constexpr int entryY = 400;
constexpr int entryLabelAbove = 30;
constexpr int backgroundFrame = 1;
constexpr float backgroundPixelsPerFrame = 0.5f;
constexpr int pointerFrame = 1;
constexpr int enterChar = 13;
constexpr int backspaceChar = 8;

struct ProfileScreen {
    MenuPtr menu;
    int typing = typingOff;
    std::string typed;
    float offset = 0.0f;
    platform::ImageHandle background;
};

// Profiles in listing order; a name that could not be a plain file name, or
// whose file is refused, is left out (and logged by the loader).
void listProfiles(ProfileScreen& screen) {
    int count = 0;
    for (const std::string& entry : platform::listDirectory("user")) {
        const std::size_t at = entry.find(profileSuffix);
        if (at == std::string::npos) continue;
        ++count;
        logLine("USER: " + std::to_string(count) + " " + printableName(entry));
        const std::string name = entry.substr(0, at);
        if (!loadProfileChecked(name)) continue;
        MenuPtr row = screen.menu->AddItemText(name, playPrefix + name, nullptr);
        if (gameCompleted == 1 && currentLevel >= completedRangeLow)
            row->Image(finishedFrame, finishedFrame);
    }
}

void prepareFreshGame() {
    score = 0;
    speedBonusPoints = 0;
    gameCompleted = 0;
    currentLevel = 1;
    currentWorld = 0;
    speedBonuses = 3;
    loadWorldScenery();
}

void drawProfileFrame(ProfileScreen& screen) {
    screen.offset += backgroundPixelsPerFrame;
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::BlendMode::Solid);
    platform::setScale(1.0f, 1.0f);
    platform::setAlpha(1.0f);
    platform::tileImage(screen.background, screen.offset, 0, backgroundFrame);
    platform::setBlend(platform::BlendMode::Alpha);
    drawTitleHeader(platform::displayWidth() / 2 - platform::imageWidth(imgTitle) / 2, 0);
    drawText(langText[32], 0, headingY, 1, 1);
}

void finishTyping(ProfileScreen& screen) {
    screen.menu->AddItemText(screen.typed, playPrefix + screen.typed, nullptr, menuAddFirst);
    screen.typing = typingOff;
}

// Whether the profile is now current and the screen is done; a finished
// game's profile only shows a message and the screen goes on.
bool choosePlayer(ProfileScreen& screen, const std::string& name) {
    loadProfile(name);
    if (currentLevel < completedRangeLow || currentLevel > completedRangeHigh) gameCompleted = 0;
    if (gameCompleted == 1) {
        showMessageBox(120, 120, {langText[44], langText[45], langText[46]});
        screen.typing = typingOff;
        screen.typed.clear();
        return false;
    }
    levelInWorld = currentLevel % 10;
    if (currentLevel / 10 != currentWorld) loadWorldScenery();
    return true;
}

}  // namespace

void typeNameChar(int c, int& typing, std::string& typed) {
    if (!platform::channelPlaying(sfxChannel1)) platform::playOnChannel(sfxChannel1, sndClick);
    if (c == enterChar) {
        typing = typingDone;
    } else if (c == backspaceChar) {
        if (!typed.empty()) typed.pop_back();
    } else if (c >= 32 && c <= 126) {
        // A name becomes a file name: only letters, digits, space, - and _.
        if (typed.size() < profileNameLimit && isTypeableNameChar(c)) {
            typed += static_cast<char>(std::toupper(c));
        } else {
            platform::playOnChannel(sfxChannel1, sndClickX);
        }
    }
}

// Enter and Backspace arrive as typed characters from the keyboard; a key
// press that brought no character with it (a scripted one) counts as well.
void takeTypedKeys(int& typing, std::string& typed) {
    int enters = platform::keyHit(platform::Key::Enter);
    int backspaces = platform::keyHit(platform::Key::Backspace);
    for (int c = platform::nextTypedChar(); c > 0 && typing == typingOn;
         c = platform::nextTypedChar()) {
        if (c == enterChar) --enters;
        if (c == backspaceChar) --backspaces;
        typeNameChar(c, typing, typed);
    }
    for (; backspaces > 0 && typing == typingOn; --backspaces)
        typeNameChar(backspaceChar, typing, typed);
    if (enters > 0 && typing == typingOn) typeNameChar(enterChar, typing, typed);
}

void drawNameEntry(const std::string& text, int x, int y) {
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(64, 64, 64);
    platform::setAlpha(0.5f);
    platform::drawRect(x - 16, y - 4, platform::displayWidth() - x - 128, 32);
    platform::setColor(225, 225, 255);
    platform::setAlpha(1.0f);
    drawText(langText[textTypeYourName], 0, static_cast<float>(y - entryLabelAbove), 1, 1);
    drawText(text + ">", static_cast<float>(x), static_cast<float>(y), 0, 1);
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
}

int runProfileScreen() {
    const ShownScreen shown("profile");
    ProfileScreen screen;
    platform::setFont(fontSmall);
    screen.background = platform::loadStrip("gfx/sfondo.png", 64, 64, 0, 4, -1);
    platform::setClearColor(255, 255, 255);
    screen.menu = tmenu::Create(screenCenterX - listLeftOfCentre, listTop, imgMenu, 0, 1);
    listProfiles(screen);
    screen.menu->Color(128, 255, 128, 60, 128, 60);
    screen.menu->AddItemText(langText[31], "CREATE", nullptr);
    screen.menu->AddItemText(langText[16], "BACK", titleMenu);
    screen.menu->Selected();
    for (;;) {
        drawProfileFrame(screen);
        const std::string choice = tmenu::Update();
        if (screen.typing == typingOn) {
            takeTypedKeys(screen.typing, screen.typed);
            drawNameEntry(screen.typed, entryX, entryY);
        }
        if (screen.typing == typingDone) finishTyping(screen);
        if (choice == "CREATE") {
            screen.typing = typingOn;
            screen.typed.clear();
            platform::flushInput();
            prepareFreshGame();
        }
        if (choice == "BACK") {
            tmenu::ClearAll();
            return -1;
        }
        platform::setBlend(platform::BlendMode::Mask);
        platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                            static_cast<float>(platform::pointerY()), pointerFrame);
        platform::flip(-1);
        if (!platform::channelPlaying(musicChannel)) playMusic(musicTitle);
        if (choice.rfind("PLAY", 0) == 0) {
            const std::string name = choice.size() > 5 ? choice.substr(5) : std::string();
            if (choosePlayer(screen, name)) {
                tmenu::ClearAll();
                return 0;
            }
        }
    }
}
