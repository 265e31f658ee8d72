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
#include "screens/file_notice_boxes.h"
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
constexpr int unavailableTint = 110;

struct ProfileScreen {
    MenuPtr menu;
    int typing = typingOff;
    std::string typed;
    float offset = 0.0f;
    platform::ImageHandle background;
};

// The stem of a profile's file name: "ANN" for "ANN.user"; "" for anything
// else ("ZED.user.bak", ".user", a name that could not be a plain file name).
std::string profileNameOf(const std::string& entry) {
    const std::string suffix = profileSuffix;
    if (entry.size() <= suffix.size() || !entry.ends_with(suffix)) return "";
    const std::string name = entry.substr(0, entry.size() - suffix.size());
    return isSafeProfileName(name) ? name : "";
}

// Each player sees where they stand: "ANN, Level 7". A row that cannot be
// read knows no level and shows the name alone.
std::string rowLabel(const std::string& name, const ProfileRow& profile) {
    if (!profile.available) return name;
    return name + "," + langText[textLevelWord] + " " + std::to_string(profile.level);
}

// Profiles in listing order, each row read from its file without making it
// current: the player who was current stays so until a row is chosen. A
// file that cannot be read gives a grey row, which only says why.
void listProfiles(ProfileScreen& screen) {
    int count = 0;
    for (const std::string& entry : platform::listDirectory("user")) {
        const std::string name = profileNameOf(entry);
        if (name.empty()) continue;
        ++count;
        logLine("USER: " + std::to_string(count) + " " + printableName(entry));
        const ProfileRow profile = readProfileRow(name);
        MenuPtr row = screen.menu->AddItemText(rowLabel(name, profile), playPrefix + name, nullptr);
        if (!profile.available) {
            row->Color(unavailableTint, unavailableTint, unavailableTint, unavailableTint,
                       unavailableTint, unavailableTint);
        } else if (profile.completed && profile.level >= completedRangeLow) {
            row->Image(finishedFrame, finishedFrame);
        }
    }
}

// What "CREATE" changes, so that "BACK" can give it back.
struct HeldGame {
    int score;
    int speedBonusPoints;
    int gameCompleted;
    int currentLevel;
    int currentWorld;
    int speedBonuses;
};

HeldGame holdGame() {
    return {score, speedBonusPoints, gameCompleted, currentLevel, currentWorld, speedBonuses};
}

void giveBackGame(const HeldGame& held) {
    const bool worldChanged = held.currentWorld != currentWorld;
    score = held.score;
    speedBonusPoints = held.speedBonusPoints;
    gameCompleted = held.gameCompleted;
    currentLevel = held.currentLevel;
    currentWorld = held.currentWorld;
    speedBonuses = held.speedBonuses;
    if (worldChanged) loadWorldScenery();
}

void prepareFreshGame() {
    score = 0;
    speedBonusPoints = 0;
    gameCompleted = 0;
    currentLevel = 1;
    currentWorld = 0;
    speedBonuses = kStartSpeedBonuses;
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
    drawText(langText[textChoosePlayer], 0, headingY, 1, 1);
}

void finishTyping(ProfileScreen& screen) {
    screen.menu->AddItemText(screen.typed, playPrefix + screen.typed, nullptr, menuAddFirst);
    screen.typing = typingOff;
}

// Whether the profile is now current and the screen is done; a finished
// game's profile only shows a message and the screen goes on.
bool choosePlayer(ProfileScreen& screen, const std::string& name) {
    // The empty row of an empty name loads nothing and leaves, as it always has.
    if (!name.empty() && !loadProfileChecked(name)) {
        tellFileNotices();
        return false;
    }
    if (currentLevel < completedRangeLow || currentLevel > completedRangeHigh) gameCompleted = 0;
    if (gameCompleted == 1) {
        showMessageBox(120, 120,
                       {langText[textFinishedGame1], langText[textFinishedGame2],
                        langText[textFinishedGame3]});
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
    const HeldGame held = holdGame();
    listProfiles(screen);
    screen.menu->Color(128, 255, 128, 60, 128, 60);
    screen.menu->AddItemText(langText[textNewPlayer], "CREATE", nullptr);
    screen.menu->AddItemText(langText[textBack], "BACK", titleMenu);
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
            giveBackGame(held);
            tmenu::ClearAll();
            return -1;
        }
        platform::setBlend(platform::BlendMode::Mask);
        platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                            static_cast<float>(platform::pointerY()), pointerFrame);
        platform::flip(-1);
        if (!platform::channelPlaying(musicChannel)) playMusic(musicTitle);
        tellFileNotices();
        if (choice.rfind("PLAY", 0) == 0) {
            const std::string name = choice.size() > 5 ? choice.substr(5) : std::string();
            if (choosePlayer(screen, name)) {
                tmenu::ClearAll();
                return 0;
            }
        }
    }
}
