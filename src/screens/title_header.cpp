/*
 * Draws the title picture twice, one copy still and one swaying, then the player lines when a
 * player is named, and the version. Each call moves the sway on by one frame. It leaves alpha
 * blending, white and full opacity set for whatever is drawn next.
 */
#include "screens/title_header.h"

#include <string>

#include "platform/draw.h"
#include "screens/language.h"
#include "shell/game_state.h"
#include "shell/mathdeg.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

// Counts calls rather than time, and is shared by the screens that draw the header, so the shimmer
// carries on from one to the next.
int headerFrames = 0;
constexpr float shimmerDegreesPerFrame = 10.0f;

}  // namespace

void drawTitleHeader(int x, int y) {
    ++headerFrames;
    platform::setBlend(platform::BlendMode::Alpha);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    platform::drawImage(imgTitle, fx, fy, 0);
    // A sine stays within -1 and 1, so the copy moves at most one pixel each way; 10 degrees a
    // frame repeats after 36 frames.
    platform::drawImage(imgTitle, fx + shell::sinDeg(headerFrames * shimmerDegreesPerFrame), fy, 0);
    platform::setScale(1.0f, 1.0f);
    platform::setColor(0, 0, 0);
    if (!userName.empty()) {
        const std::string player = langText[textPlayerWord] + "[" + userName + "]" +
                                   langText[textLevelWord] + " [" + std::to_string(currentLevel) +
                                   "]";
        drawText(player, 0, static_cast<float>(screenHeight - 40), 1, 0);
        platform::setColor(255, 255, 255);
        drawText(langText[textHello] + " " + userName, 0, 100, 1, 1);
    }
    drawText(versionText, 0, static_cast<float>(screenHeight - 20), 1, 1);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
}
