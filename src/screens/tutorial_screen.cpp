// The tutorial: the pages of "game/tutorial.<language>.txt" one after the
// other over a drifting background; a click turns the page, Escape leaves.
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
constexpr int captionMs = 2000;
constexpr int endTextY = 350;
constexpr int promptAboveBottom = 70;
// The text sits on a dark see-through panel, so it reads on any background.
constexpr int panelMargin = 12;
constexpr int panelLeft = 20;
constexpr float panelAlpha = 0.6f;

struct TutorialVisit {
    std::vector<std::string> lines;
    int current = 0;
    bool waiting = false;
    bool ended = false;
    // Clicks not yet spent: each turns exactly one page, even when two
    // arrive between two frames.
    int clicks = 0;
    int offset = 0;
    platform::ImageHandle background;
    platform::ImageHandle pictures;
};

bool readTutorial(TutorialVisit& visit) {
    auto lines = readTutorialLines(langName);
    if (!lines) return false;
    visit.lines = std::move(*lines);
    visit.background = platform::loadStrip("gfx/sfondo.png", stripCell, stripCell, 0,
                                           backgroundFrames, platform::kImageDefaultFlags);
    // The page's own prompt is the one instruction; no caption floats under it.
    tmessage::Clear();
    visit.pictures = platform::loadStrip("gfx/tutorial.png", stripCell, stripCell, 0, pictureFrames,
                                         platform::kImageDefaultFlags);
    platform::setClearColor(247, 234, 179);
    return true;
}

void drawPanel(int top, int bottom) {
    platform::setColor(0, 0, 0);
    platform::setAlpha(panelAlpha);
    platform::drawRect(panelLeft, static_cast<float>(top - panelMargin),
                       static_cast<float>(platform::displayWidth() - 2 * panelLeft),
                       static_cast<float>(bottom - top + 2 * panelMargin));
    platform::setAlpha(1.0f);
}

void drawTextPanel(const TutorialPage& page) {
    if (page.texts.empty()) return;
    drawPanel(page.texts.front().y, page.texts.back().y + platform::textHeight());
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
    const int promptY = screenHeight - promptAboveBottom;
    drawPanel(promptY, promptY + platform::textHeight());
    platform::setColor(255, 255, 255);
    drawText(langText[textTutorialGoOn], 0, static_cast<float>(promptY), 1, 1);
}

void showCurrentLine(TutorialVisit& visit) {
    if (visit.current >= static_cast<int>(visit.lines.size())) return;
    const std::string tag = tutorialTag(visit.lines[visit.current]);
    if (tag == "END_FILE") {
        visit.ended = true;
    } else if (tag == "START_PAGE") {
        const TutorialPage page = tutorialPageAt(visit.lines, visit.current);
        if (!page.found) return;
        drawPage(visit, page);
        if (visit.clicks > 0) {
            --visit.clicks;
            visit.current = page.endLine + 1;
            return;
        }
        visit.waiting = true;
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
    visit.waiting = false;
    visit.clicks += platform::mouseHit(platform::kMouseLeft);
    showCurrentLine(visit);
    bool leave = false;
    if (visit.ended) {
        drawPanel(endTextY, endTextY + platform::textHeight());
        platform::setColor(255, 255, 255);
        drawText(langText[textTutorialEnd], 0, endTextY, 1, 1);
        leave = visit.clicks > 0;
    }
    platform::flip(-1);
    if (!platform::channelPlaying(musicChannel)) platform::playOnChannel(musicChannel, worldMusic);
    return !leave && !platform::keyDown(platform::Key::Escape) &&
           visit.current < tutorialMaxLines - 1;
}

}  // namespace

void runTutorial() {
    const ShownScreen shown("tutorial");
    TutorialVisit visit;
    if (!readTutorial(visit)) return;
    platform::flushInput();
    while (runTutorialFrame(visit)) {
    }
    platform::setClearColor(255, 255, 255);
    visit.pictures.reset();
    tmessage::Clear();
    for (int line : textTitleCaptions) tmessage::Add(langText[line], captionMs, 1, -1, -1);
    platform::flushInput();
}
