#include "level/level_codes.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/hint_hand.h"
#include "screens/language.h"
#include "screens/message_box.h"
#include "screens/pause_timing.h"
#include "shell/game_state.h"
#include "shell/screen_layout.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

constexpr int pointingHandFrame = 2;
constexpr int scrollLeft = 10;
constexpr int textLeft = 75;
constexpr int scrollWidth = 400;
// Tall enough for five lines and the prompt under them, which keeps clear
// of the scroll's lower edge even with descenders.
constexpr int scrollHeight = 165;
constexpr int linePitch = 20;
// Text stays clear of the scroll's rolled right edge.
constexpr int textRightMargin = 25;
constexpr int textWidthLimit = scrollLeft + scrollWidth - textRightMargin - textLeft;
constexpr int promptTop = 128;
constexpr int scrollTopAtTheTop = 10;
bool hintShowing = false;

bool anyMouseHit() {
    // Every button is asked, so a click of one does not linger for the next screen.
    const int left = platform::mouseHit(platform::kMouseLeft);
    const int right = platform::mouseHit(platform::kMouseRight);
    const int middle = platform::mouseHit(platform::kMouseMiddle);
    return left + right + middle > 0;
}

}  // namespace

// Above the command bar when the hand and its cell leave room there, at the
// top otherwise: the scroll covers neither the cell nor the bar it talks about.
int hintScrollTop(int pointedY) {
    const int aboveTheBar = barTop - scrollHeight;
    return pointedY + cellPixels > aboveTheBar ? scrollTopAtTheTop : aboveTheBar;
}

std::vector<std::string> splitHintLines(const std::string& text) {
    std::vector<std::string> pieces;
    const std::string whole = text + "|";
    std::size_t start = 0;
    for (std::size_t bar = whole.find('|'); bar != std::string::npos;
         bar = whole.find('|', start)) {
        pieces.push_back(whole.substr(start, bar - start));
        start = bar + 1;
    }
    return pieces;
}

namespace {

// How many letters of a word fit the width, one at the least so every line
// takes something. One byte is one letter.
std::size_t lettersThatFit(const std::string& word, int maxWidth,
                           const std::function<int(const std::string&)>& widthOf) {
    std::size_t count = 1;
    while (count < word.size() && widthOf(word.substr(0, count + 1)) <= maxWidth) ++count;
    return count;
}

}  // namespace

std::vector<std::string> wrapHintLine(const std::string& piece, int maxWidth,
                                      const std::function<int(const std::string&)>& widthOf) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= piece.size()) {
        std::size_t space = piece.find(' ', start);
        if (space == std::string::npos) space = piece.size();
        std::string word = piece.substr(start, space - start);
        start = space + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (widthOf(longer) <= maxWidth) {
            line = longer;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // A word wider than the scroll is broken where it stops fitting.
        while (widthOf(word) > maxWidth) {
            const std::size_t fit = lettersThatFit(word, maxWidth, widthOf);
            lines.push_back(word.substr(0, fit));
            word.erase(0, fit);
        }
        line = word;
    }
    lines.push_back(line);
    return lines;
}

void showHintScroll(const std::string& text, int x, int y) {
    // The state dump still says "play", but a close request here ends the game.
    hintShowing = true;
    drawGoals();
    drawMapLayer(1);
    drawHud();
    const int t0 = platform::millisecs();
    const int top = hintScrollTop(y);
    platform::setColor(255, 255, 255);
    platform::drawImage(imgHand, static_cast<float>(x), static_cast<float>(y), pointingHandFrame);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::drawImageRect(imgParchment, scrollLeft, static_cast<float>(top), scrollWidth,
                            scrollHeight, 0);
    platform::setColor(0, 0, 255);
    std::vector<std::string> pieces;
    for (const std::string& piece : splitHintLines(text)) {
        for (std::string& line : wrapHintLine(piece, textWidthLimit, platform::textWidth)) {
            pieces.push_back(std::move(line));
        }
    }
    for (std::size_t k = 1; k <= pieces.size(); ++k) {
        drawText(pieces[k - 1], textLeft, static_cast<float>(top + linePitch * static_cast<int>(k)),
                 0, 0);
    }
    platform::setColor(40, 40, 40);
    drawText(langText[textClickToCarryOn], textLeft, static_cast<float>(top + promptTop), 0, 0);
    platform::setColor(255, 255, 255);
    platform::flip(-1);
    // The picture stays as drawn; each wait still lets scripted clicks in.
    while (!anyMouseHit()) platform::idleWait();
    // The click that closed the scroll is still held for a few frames; over
    // the command bar it would otherwise pick a command as well.
    platform::flushInput();
    compensatePause(platform::millisecs() - t0);
    hintShowing = false;
    leaveHintHand(x - scrollX, y - scrollY, platform::millisecs());
}

bool hintScrollShowing() { return hintShowing; }
