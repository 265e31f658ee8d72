#include "app/demo_overlay.h"

#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "play/command_bar_layout.h"
#include "screens/show_me_texts.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"

namespace {

// The queue's slots along the bar, as the bar draws them.
constexpr int slotCentreAboveBottom = 44;
// Translucent, so the field shows through: the player watches, not plays.
constexpr float handAlpha = 0.6f;
constexpr int handFrame = 0;
// Just above the command bar, clear of the lives and the goal gauges at the
// top of the screen.
constexpr int commandBarHeight = 70;
constexpr int captionLineHeight = 22;
constexpr int captionMargin = 6;
constexpr int captionBandHeight = captionMargin * 2 + captionLineHeight * 2;
constexpr float captionBandAlpha = 0.45f;

// From the bar's slot that holds such a command, or its first slot.
int glideStartX(int code) {
    const std::size_t count = commandQueue.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (commandQueue[i] && commandQueue[i]->tipo == code)
            return queueSlotLeft(i, count) + queueSlotWidth / 2;
    }
    return queueLeft + queueSlotWidth / 2;
}

// Eased at both ends, as a hand moves.
float eased(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void drawHandGlide(const HandGlide& glide) {
    const float t = eased(glide.progress);
    const float fromX = static_cast<float>(glideStartX(glide.code));
    const float fromY = static_cast<float>(screenHeight - slotCentreAboveBottom);
    const float toX = static_cast<float>(cellCentre(glide.cellX) + scrollX);
    const float toY = static_cast<float>(cellCentre(glide.cellY) + scrollY);
    const float x = fromX + (toX - fromX) * t;
    const float y = fromY + (toY - fromY) * t;
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(255, 255, 255);
    platform::setAlpha(handAlpha);
    platform::drawImage(imgCommands, x - 32, y - 32, glide.code - 1);
    platform::drawImage(imgHand, x, y, handFrame);
    platform::setAlpha(1);
}

void drawDemonstrationCaption() {
    const int bandTop = screenHeight - commandBarHeight - captionBandHeight;
    const float textTop = static_cast<float>(bandTop + captionMargin);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(0, 0, 0);
    platform::setAlpha(captionBandAlpha);
    platform::drawRect(0, static_cast<float>(bandTop), static_cast<float>(screenWidth),
                       static_cast<float>(captionBandHeight));
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    platform::setFont(fontSmall);
    drawText(langText[textDemoCaption], 0, textTop, 1, 1);
    drawText(langText[textDemoHowToLeave], 0, textTop + captionLineHeight, 1, 1);
}
