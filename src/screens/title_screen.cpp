// The title screen loop: a turning background, the title block, the logo
// fading between its two frames, the floating welcome captions and the menu,
// whose main page gives way to the high-score table when the player rests.
#include "screens/title_screen.h"

#include "effects/messages.h"
#include "effects/sound_slots.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/file_notice_boxes.h"
#include "screens/game_complete.h"
#include "screens/language.h"
#include "screens/score_report.h"
#include "screens/shown_screen.h"
#include "screens/title_choices.h"
#include "screens/title_idle.h"
#include "shell/game_config.h"
#include "shell/game_state.h"
#include "shell/text_numbers.h"

namespace {

constexpr int captionMs = 2000;
constexpr float backgroundScale = 3.2f;
constexpr float largeBackgroundScale = 7.0f;
constexpr float backgroundDegreesPerFrame = 0.2f;
constexpr float logoFadeStep = 0.01f;
constexpr int logoRightInset = 140;
constexpr int logoTop = 300;
constexpr int captionsAboveBottom = 60;
constexpr int pointerFrame = 1;

struct TitleVisit {
    bool idle = false;
    TitleIdle activity;
    // Where the pointer stood, and the presses so far, when the table appeared.
    int lastMx = 0;
    int lastMy = 0;
    int lastPresses = 0;
    float fade = 0.0f;
    float fadeStep = logoFadeStep;
    float angle = 0.0f;
    int profileResult = 0;
    int titleX = 0;
};

void stepFrameFactor() {
    const int now = platform::millisecs();
    frameFactor = static_cast<float>(now - lastFrameTime) / fpsSetting;
    lastFrameTime = now;
}

void rememberPointer(TitleVisit& visit) {
    visit.lastMx = platform::pointerX();
    visit.lastMy = platform::pointerY();
    visit.lastPresses = platform::pressesSoFar();
}

void restartIdle(TitleVisit& visit) {
    restartTitleIdle(visit.activity, platform::millisecs(), platform::pointerX(),
                     platform::pointerY(), platform::pressesSoFar());
}

// Whatever floated over the screen before (a level's "click" prompt) is
// gone; the captions are in the language of now.
void queueCaptions() {
    tmessage::Clear();
    for (int line : textTitleCaptions) tmessage::Add(langText[line], captionMs, 1, -1, -1);
}

void enterTitle(TitleVisit& visit) {
    queueCaptions();
    restartIdle(visit);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    visit.titleX = platform::displayWidth() / 2 - platform::imageWidth(imgTitle) / 2;
    platform::setClearColor(255, 255, 255);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::centreImageHandle(imgBase);
    rememberPointer(visit);
    lastFrameTime = platform::millisecs();
}

// The screen is not cleared: the turning picture covers it.
void drawBackground(TitleVisit& visit) {
    platform::setAlpha(1.0f);
    const float scale = largeDisplay != 0 ? largeBackgroundScale : backgroundScale;
    platform::setScale(scale, scale);
    platform::setRotation(visit.angle);
    platform::drawImage(imgBase, static_cast<float>(screenCenterX),
                        static_cast<float>(screenCenterY));
    visit.angle += backgroundDegreesPerFrame;
    platform::setRotation(0.0f);
    platform::setScale(1.0f, 1.0f);
}

void drawLogo(TitleVisit& visit) {
    platform::setBlend(platform::BlendMode::Alpha);
    const float x = static_cast<float>(screenWidth - logoRightInset);
    platform::setAlpha(visit.fade);
    platform::drawImage(imgLogo, x, logoTop, 0);
    platform::setAlpha(1.0f - visit.fade);
    platform::drawImage(imgLogo, x, logoTop, 1);
    visit.fade += visit.fadeStep;
    if (visit.fade > 1.0f) visit.fadeStep = -visit.fadeStep;
    if (visit.fade < 0.0f) visit.fadeStep = -visit.fadeStep;
}

// The table stands in for the title's own menu only: a player reading the
// options, or asked whether to quit, keeps what they are reading however
// long they read.
bool mainMenuShowing() { return menuCurrent == titleMenu; }

void checkIdle(TitleVisit& visit) {
    if (visit.idle) return;
    if (!mainMenuShowing()) {
        restartIdle(visit);
        return;
    }
    if (!titleIdleDue(visit.activity, platform::millisecs(), platform::pointerX(),
                      platform::pointerY(), platform::pressesSoFar()))
        return;
    visit.idle = true;
    rememberPointer(visit);
    platform::flushInput();
}

// Any move of the pointer, a key or a click brings the menu back at once.
// What brought it back is used up: the player pressed it without seeing the
// menu, so it never chooses a row.
void showHighScoresWhileIdle(TitleVisit& visit) {
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setAlpha(0.8f);
    platform::setColor(64, 64, 64);
    drawHighScoreTable();
    const bool moved = platform::pointerX() != visit.lastMx || platform::pointerY() != visit.lastMy;
    const bool pressed = platform::pressesSoFar() != visit.lastPresses;
    if (moved || pressed) {
        visit.idle = false;
        platform::flushInput();
        restartIdle(visit);
    }
}

void runTitleFrame(TitleVisit& visit) {
    stepFrameFactor();
    drawBackground(visit);
    drawTitleHeader(visit.titleX, 0);
    drawLogo(visit);
    checkIdle(visit);
    titleShowsHighScores = visit.idle;
    std::string choice;
    if (!visit.idle) {
        platform::setColor(255, 255, 255);
        choice = tmenu::Update();
        drawQuestionAboveMenu(quitMenu, langText[textQuitGameQuestion]);
        drawNoteBelowMenu(optionsMenu, langText[textDifficultyMeans]);
    } else {
        showHighScoresWhileIdle(visit);
    }
    platform::setBlend(platform::BlendMode::Alpha);
    if (!choice.empty()) {
        const std::string languageBefore = langName;
        actOnTitleChoice(choice, visit.profileResult);
        if (langName != languageBefore) queueCaptions();
        // A sub-screen may have kept the player busy for longer than the wait.
        restartIdle(visit);
    }
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    tmessage::Update(-1, screenHeight - captionsAboveBottom);
    platform::setColor(255, 255, 255);
    platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                        static_cast<float>(platform::pointerY()), pointerFrame);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::flip(-1);
    if (platform::closeRequested()) quitGame();
    if (!platform::channelPlaying(musicChannel)) platform::playOnChannel(musicChannel, titleSong);
    // An option's save that failed is told here, on the title.
    tellFileNotices();
}

// Play, the editor and the player's own levels are states of the main loop;
// every other choice comes back to the title.
bool leavesTheTitle(int state) {
    return state == statePlay || state == stateEditor || state == stateCustomLevels;
}

}  // namespace

void runTitleScreen() {
    const ShownScreen shown("title");
    TitleVisit visit;
    enterTitle(visit);
    do {
        runTitleFrame(visit);
    } while (!leavesTheTitle(gameState));
    titleShowsHighScores = false;
    tmenu::ClearAll();
    tmessage::Clear();
}
