/*
 * Runs a modal panel: each frame redraws the play scene, lays the parchment, text and buttons over
 * it, and then reads one left press. Positions come from the text's y and the number of lines
 * through small layout functions, so the drawn buttons and the areas that react stay together. The
 * show functions repeat such frames, flipping after each, until a button answers. They flush input
 * on both sides so that presses do not leak in or out of the box.
 */
#include "screens/message_box.h"

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "play/field_view.h"
#include "screens/shown_screen.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"

namespace {

constexpr int okButtonFrame = 3;
constexpr int pointerFrame = 1;
constexpr int boxWidth = 400;
constexpr int lineHeight = 25;
constexpr int okButtonWidth = 64;
constexpr int buttonHeight = 32;
constexpr int choiceButtonWidth = 128;
constexpr int choiceButtonGap = 24;
constexpr int menuHoverFrame = 0;
constexpr int menuNormalFrame = 1;

// The height is fixed because both kinds of button are 32 high; the border itself does not count
// as inside.
bool inside(int x, int y, int left, int top, int width) {
    return x > left && x < left + width && y > top && y < top + buttonHeight;
}

// Switches to the small font before measuring, since the centring depends on it, and leaves the
// large font set.
void drawChoiceButton(const std::string& label, int left, int top, bool hover) {
    platform::setColor(255, 255, 255);
    platform::drawImage(imgMenu, static_cast<float>(left), static_cast<float>(top),
                        hover ? menuHoverFrame : menuNormalFrame);
    platform::setFont(fontSmall);
    const int textLeft = left + (choiceButtonWidth - platform::textWidth(label)) / 2;
    const int textTop = top + (buttonHeight - platform::textHeight()) / 2;
    platform::drawString(label, static_cast<float>(textLeft), static_cast<float>(textTop));
    platform::setFont(fontLarge);
}

// None keeps the box open; the other two end the loop.
enum class BoxChoice { None, Ok, Other };

}  // namespace

// Three lines at y 200 give top 180 and height 180, so the parchment ends at 360. The buttons then
// span 300 to 332, and the 28 pixels left below them are the same for any number of lines.
ParchmentArea messageBoxParchment(int y, int lineCount) {
    return {y - 20, lineHeight * lineCount + 105};
}

int messageBoxOkTop(int y, int lineCount) { return y + lineHeight * lineCount + lineHeight; }

bool drawOkButton(int centreX, int top) {
    const int left = centreX - 32;
    platform::setColor(255, 255, 255);
    platform::drawImage(imgHand, static_cast<float>(left), static_cast<float>(top), okButtonFrame);
    const int x = platform::pointerX();
    const int y = platform::pointerY();
    platform::drawImage(imgHand, static_cast<float>(x), static_cast<float>(y), pointerFrame);
    if (platform::mouseHit(platform::kMouseLeft) == 0) return false;
    return x > left && x < left + 64 && y > top && y < top + 32;
}

// Centres the pair as one block: 128 + 24 + 64 = 216, so the labelled button starts 108 left of
// the screen's centre and OK starts 44 right of it.
ChoiceButtons messageBoxChoiceButtons(int y, int lineCount) {
    const int left = screenCenterX - (choiceButtonWidth + choiceButtonGap + okButtonWidth) / 2;
    return {left, left + choiceButtonWidth + choiceButtonGap, messageBoxOkTop(y, lineCount)};
}

namespace {

// Shared by both boxes. Here x places only the parchment; the text lines take just their height
// from y, 25 pixels apart. The large font is left set, which is why the show functions put the
// small one back.
void drawMessageBoxBody(int x, int y, const std::vector<std::string>& lines) {
    const int n = static_cast<int>(lines.size());
    const ParchmentArea parchment = messageBoxParchment(y, n);
    drawPlayScene(0);
    platform::setFont(fontLarge);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(255, 255, 255);
    platform::drawImageRect(imgParchment, static_cast<float>(x), static_cast<float>(parchment.top),
                            boxWidth, static_cast<float>(parchment.height), 0);
    platform::setAlpha(1.0f);
    for (int i = 0; i < n; ++i) drawText(lines[i], 0, static_cast<float>(y + lineHeight * i), 1, 0);
}

// One press is read for both buttons; a press beside them is used up.
BoxChoice drawChoiceBoxFrame(int x, int y, const std::vector<std::string>& lines,
                             const std::string& choiceLabel) {
    drawMessageBoxBody(x, y, lines);
    const ChoiceButtons buttons = messageBoxChoiceButtons(y, static_cast<int>(lines.size()));
    const int px = platform::pointerX();
    const int py = platform::pointerY();
    // Worked out once and used for both the highlight and the click, so the button that lights up
    // is the one that answers.
    const bool overChoice = inside(px, py, buttons.choiceLeft, buttons.top, choiceButtonWidth);
    drawChoiceButton(choiceLabel, buttons.choiceLeft, buttons.top, overChoice);
    platform::drawImage(imgHand, static_cast<float>(buttons.okLeft),
                        static_cast<float>(buttons.top), okButtonFrame);
    // Drawn last so that the hand lies over both buttons.
    platform::drawImage(imgHand, static_cast<float>(px), static_cast<float>(py), pointerFrame);
    if (platform::mouseHit(platform::kMouseLeft) == 0) return BoxChoice::None;
    if (overChoice) return BoxChoice::Other;
    if (inside(px, py, buttons.okLeft, buttons.top, okButtonWidth)) return BoxChoice::Ok;
    return BoxChoice::None;
}

}  // namespace

bool drawMessageBoxFrame(int x, int y, const std::vector<std::string>& lines) {
    drawMessageBoxBody(x, y, lines);
    return drawOkButton(screenCenterX, messageBoxOkTop(y, static_cast<int>(lines.size())));
}

void showMessageBox(int x, int y, const std::vector<std::string>& lines, int, int) {
    const ShownScreen shown("message");
    // A press made before the box opened would otherwise count as an answer to it.
    platform::flushInput();
    platform::movePointer(screenCenterX, screenCenterY);
    // The frame that takes the click is still flipped before the loop ends.
    for (bool ok = false; !ok;) {
        ok = drawMessageBoxFrame(x, y, lines);
        platform::flip(-1);
    }
    // The OK press is still held for a few frames; it closed the box and
    // must not act again on the play field underneath.
    platform::flushInput();
    platform::setFont(fontSmall);
}

bool showMessageBoxWithChoice(int x, int y, const std::vector<std::string>& lines,
                              const std::string& choiceLabel) {
    const ShownScreen shown("message");
    platform::flushInput();
    platform::movePointer(screenCenterX, screenCenterY);
    BoxChoice choice = BoxChoice::None;
    while (choice == BoxChoice::None) {
        choice = drawChoiceBoxFrame(x, y, lines, choiceLabel);
        platform::flip(-1);
    }
    // Keeps the closing press from acting on whatever runs next.
    platform::flushInput();
    platform::setFont(fontSmall);
    // The loop ends only with Ok or Other, so false means OK was clicked.
    return choice == BoxChoice::Other;
}
