#include "shell/text_drawing.h"

#include <utility>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/assets.h"
#include "shell/mathdeg.h"

namespace {

constexpr std::pair<float, float> outlineOffsets[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1},
                                                      {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

}  // namespace

void drawText(const std::string& text, float x, float y, int centred, int outlined) {
    int width = shell::truncToInt(platform::textWidth(text) * platform::scaleX() + 4);
    if (centred == 1) x = static_cast<float>(platform::displayWidth() / 2 - width / 2);
    if (outlined == 1) {
        int red = platform::colorRed();
        int green = platform::colorGreen();
        int blue = platform::colorBlue();
        // Light text sits on the pale title and menu backgrounds: a rim of
        // solid black all round, diagonals included, keeps every letter
        // apart from them. It fades with the text, never outlasting it.
        platform::setColor(0, 0, 0);
        for (const auto& [dx, dy] : outlineOffsets) platform::drawString(text, x + dx, y + dy);
        platform::setColor(red, green, blue);
    }
    platform::drawString(text, x, y);
}

// The rectangles follow the 640 x 480 layout whatever the display size; their
// 2-pixel overlaps with the torch picture hide the seams.
void drawDarkness(int) {
    const float mx = static_cast<float>(platform::pointerX());
    const float my = static_cast<float>(platform::pointerY());
    const float r = 128;
    platform::centreImageHandle(imgResult);
    platform::setColor(0, 0, 0);
    platform::setScale(2, 2);
    platform::drawImage(imgResult, mx, my, 3);
    platform::setScale(1, 1);
    platform::drawRect(0, 0, mx - r + 2, 480);
    platform::drawRect(mx + r - 2, 0, 640, 480);
    platform::drawRect(mx - r - 2, 0, 258, my - r);
    platform::drawRect(mx - r - 2, my + r - 2, 640, 480);
    platform::setColor(255, 255, 255);
}
