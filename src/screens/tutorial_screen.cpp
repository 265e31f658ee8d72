// The tutorial: the pages of "game/tutorial.<language>.txt" one after the
// other over a drifting background. A left click, Right, Space or Return
// turns to the next page, a right click or Left to the one before; Escape
// leaves, and so does a press after the closing text.
#include "screens/tutorial_screen.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "effects/messages.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/language.h"
#include "screens/shown_screen.h"
#include "screens/tutorial_book.h"
#include "screens/tutorial_file.h"
#include "screens/tutorial_pages.h"
#include "shell/assets.h"
#include "shell/display_setup.h"
#include "shell/game_config.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"
#include "shell/world_scenery.h"

namespace {

constexpr int stripCell = 64;
constexpr int backgroundFrames = 4;
constexpr int backgroundFrame = 3;
constexpr int pictureFrames = 20;
constexpr int sceneFrames = 10;
constexpr int captionMs = 2000;
constexpr int endTextY = 350;
constexpr int promptAboveBottom = 70;
// The text sits on a dark see-through panel, so it reads on any background.
constexpr int panelMargin = 12;
constexpr int panelLeft = 20;
constexpr float panelAlpha = 0.6f;
// The page counter sits in the top right corner, above the page's text.
constexpr int counterY = 9;
constexpr int counterRight = 30;
constexpr int counterMargin = 5;
// The prompt names both ways through the pages and needs nearly the width.
constexpr int promptPanelLeft = 8;

// The place shown to the state dump: which page of how many.
TutorialPlaceShown placeShown;

struct TutorialVisit {
    std::vector<std::string> lines;
    TutorialBook book;
    TutorialPlace place;
    int offset = 0;
    platform::ImageHandle background;
    platform::ImageHandle pictures;
    platform::ImageHandle scenes;
};

bool readTutorial(TutorialVisit& visit) {
    auto lines = readTutorialLines(langName);
    if (!lines) return false;
    visit.lines = std::move(*lines);
    visit.book = tutorialBook(visit.lines);
    visit.background = platform::loadStrip("gfx/sfondo.png", stripCell, stripCell, 0,
                                           backgroundFrames, platform::kImageDefaultFlags);
    // The page's own prompt is the one instruction; no caption floats under it.
    tmessage::Clear();
    visit.pictures = platform::loadStrip("gfx/tutorial.png", stripCell, stripCell, 0, pictureFrames,
                                         platform::kImageDefaultFlags);
    visit.scenes =
        platform::loadStrip("gfx/tutorial_scenes.png", tutorialSceneWidth, tutorialSceneHeight, 0,
                            sceneFrames, platform::kImageDefaultFlags);
    platform::setClearColor(247, 234, 179);
    return true;
}

void drawPanel(int top, int bottom, int left = panelLeft) {
    platform::setColor(0, 0, 0);
    platform::setAlpha(panelAlpha);
    platform::drawRect(static_cast<float>(left), static_cast<float>(top - panelMargin),
                       static_cast<float>(platform::displayWidth() - 2 * left),
                       static_cast<float>(bottom - top + 2 * panelMargin));
    platform::setAlpha(1.0f);
}

void drawTextPanel(const TutorialPage& page) {
    if (page.texts.empty()) return;
    drawPanel(page.texts.front().y, page.texts.back().y + platform::textHeight());
}

void drawCounter(const TutorialVisit& visit) {
    const std::string counter = tutorialPageCounter(visit.place.page, visit.book.pageCount());
    const int right = platform::displayWidth() - counterRight;
    const int left = right - platform::textWidth(counter);
    platform::setColor(0, 0, 0);
    platform::setAlpha(panelAlpha);
    platform::drawRect(static_cast<float>(left - panelMargin),
                       static_cast<float>(counterY - counterMargin),
                       static_cast<float>(right - left + 2 * panelMargin),
                       static_cast<float>(platform::textHeight() + 2 * counterMargin));
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
    drawText(counter, static_cast<float>(left), counterY, 0, 1);
}

void drawPage(TutorialVisit& visit, const TutorialPage& page) {
    drawTextPanel(page);
    platform::setColor(255, 255, 255);
    for (const TutorialText& text : page.texts)
        drawText(text.text, 0, static_cast<float>(text.y), 1, 1);
    const int count = static_cast<int>(page.pictures.size());
    const int frames = platform::imageFrames(visit.pictures);
    for (int i = 0; i < count; ++i) {
        const int frame = page.pictures[i];
        if (frame <= 0 || frame >= frames) continue;  // a gap, or a picture the strip lacks
        platform::drawImage(
            visit.pictures,
            static_cast<float>(tutorialPictureX(platform::displayWidth(), count, i)),
            tutorialPictureY, frame);
    }
    if (page.scene > 0 && page.scene < platform::imageFrames(visit.scenes)) {
        platform::drawImage(visit.scenes,
                            static_cast<float>((platform::displayWidth() - tutorialSceneWidth) / 2),
                            tutorialSceneY, page.scene);
    }
    drawCounter(visit);
    const int promptY = screenHeight - promptAboveBottom;
    drawPanel(promptY, promptY + platform::textHeight(), promptPanelLeft);
    platform::setColor(255, 255, 255);
    drawText(langText[textTutorialGoOn], 0, static_cast<float>(promptY), 1, 1);
}

// Every press since the last frame turns one page: a tap that comes and goes
// between two frames counts, a press held over several frames counts once.
void turnPages(TutorialVisit& visit) {
    const int forward =
        platform::mouseHit(platform::kMouseLeft) + platform::keyHit(platform::Key::Right) +
        platform::keyHit(platform::Key::Space) + platform::keyHit(platform::Key::Enter);
    const int back =
        platform::mouseHit(platform::kMouseRight) + platform::keyHit(platform::Key::Left);
    for (int i = 0; i < forward && !visit.place.leave; ++i) turnForward(visit.place, visit.book);
    for (int i = 0; i < back && !visit.place.leave; ++i) turnBack(visit.place);
}

void drawPlace(TutorialVisit& visit) {
    const int page = visit.place.page;
    if (page < visit.book.pageCount()) {
        drawPage(visit, tutorialPageAt(visit.lines, visit.book.pageStarts[page]));
    } else if (visit.book.ending == TutorialEnding::Closing) {
        drawPanel(endTextY, endTextY + platform::textHeight());
        platform::setColor(255, 255, 255);
        drawText(langText[textTutorialEnd], 0, endTextY, 1, 1);
    }
}

// One frame; false once the player is done.
bool runTutorialFrame(TutorialVisit& visit) {
    visit.offset += 1;
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::BlendMode::Solid);
    platform::setScale(1.0f, 1.0f);
    platform::setAlpha(1.0f);
    platform::tileImage(visit.background, static_cast<float>(visit.offset), 0, backgroundFrame);
    platform::setBlend(platform::BlendMode::Alpha);
    drawPlace(visit);
    placeShown = {visit.place.page + 1, visit.book.pageCount()};
    platform::flip(-1);
    if (!platform::channelPlaying(musicChannel)) platform::playOnChannel(musicChannel, worldMusic);
    turnPages(visit);
    return !visit.place.leave && !platform::keyDown(platform::Key::Escape);
}

}  // namespace

TutorialPlaceShown tutorialPlaceShown() { return placeShown; }

void runTutorial() {
    const ShownScreen shown("tutorial");
    TutorialVisit visit;
    if (!readTutorial(visit)) return;
    platform::flushInput();
    while (runTutorialFrame(visit)) {
    }
    placeShown = {};
    platform::setClearColor(255, 255, 255);
    visit.pictures.reset();
    visit.scenes.reset();
    tmessage::Clear();
    for (int line : textTitleCaptions) tmessage::Add(langText[line], captionMs, 1, -1, -1);
    platform::flushInput();
}
