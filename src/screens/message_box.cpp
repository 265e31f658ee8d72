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

}  // namespace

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

bool drawMessageBoxFrame(int x, int y, const std::vector<std::string>& lines) {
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
    return drawOkButton(screenCenterX, messageBoxOkTop(y, n));
}

void showMessageBox(int x, int y, const std::vector<std::string>& lines, int, int) {
    const ShownScreen shown("message");
    platform::flushInput();
    platform::movePointer(screenCenterX, screenCenterY);
    for (bool ok = false; !ok;) {
        ok = drawMessageBoxFrame(x, y, lines);
        platform::flip(-1);
    }
    // The OK press is still held for a few frames; it closed the box and
    // must not act again on the play field underneath.
    platform::flushInput();
    platform::setFont(fontSmall);
}
