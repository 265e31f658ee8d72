// The command bar with the queue, the level and score texts and the
// speed-bonus icons; the bar also shifts the queue when it grows long.
#include <algorithm>
#include <string>

#include "level/custom_level.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "play/command_bar.h"
#include "play/command_bar_layout.h"
#include "play/hint_hand.h"
#include "play/play_random.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

constexpr int timerBadgeFrame = 6;
constexpr int speedBonusIconFrame = 2;
constexpr int queueShiftLength = 7;  // from this length on the oldest command leaves in time
constexpr float dimmedAlpha = 0.3f;
constexpr int msPerSecond = 1000;
// A frame after a long stop (a message box) must not look like a slow slide.
constexpr int longestSlideStepMs = 100;

int queueDrawnAt = 0;

long long msUntilShift(int now) {
    if (static_cast<int>(commandQueue.size()) < queueShiftLength) return -1;
    return static_cast<long long>(queueShiftInterval) - (static_cast<long long>(now) - queueTimer);
}

// How long an arrow taken now would stay on the field, on its badge.
void drawLifetime(int slotX, float slotY) {
    const int seconds = placedCommandLifetime(true) / msPerSecond;
    const platform::FontHandle fontBefore = platform::currentFont();
    platform::setFont(fontSmall);
    platform::setScale(1, 1);
    drawText(std::to_string(seconds) + "s", static_cast<float>(slotX + 18), slotY + 18, 0, 1);
    platform::setFont(fontBefore);
}

void drawQueue() {
    const int now = platform::millisecs();
    const int elapsed = std::clamp(now - queueDrawnAt, 0, longestSlideStepMs);
    queueDrawnAt = now;
    const bool dimFirst = dimmedBeforeDrop(msUntilShift(now));
    const float slotY = static_cast<float>(screenHeight - 60);
    for (std::size_t i = 0; i < commandQueue.size(); ++i) {
        tavailCommand& command = *commandQueue[i];
        const auto target = static_cast<float>(queueSlotLeft(i, commandQueue.size()));
        // A command dealt now appears in its slot, with its flash.
        command.shownX = command.shownX < 0 ? target : slideToward(command.shownX, target, elapsed);
        const int slotX = static_cast<int>(command.shownX);
        platform::setAlpha(i == 0 && dimFirst ? dimmedAlpha : 1.0f);
        platform::setScale(command.scala, command.scala);
        platform::drawImage(imgComandi, static_cast<float>(slotX), slotY, command.icona);
        if (command.valore == commandTimed) {
            platform::drawImage(imgComandi, static_cast<float>(slotX + 6), slotY, timerBadgeFrame);
            drawLifetime(slotX, slotY);
        }
    }
    platform::setScale(1, 1);
    platform::setAlpha(1);
}

// A long queue keeps moving, so the player cannot hoard the commands.
void shiftLongQueue() {
    const int now = platform::millisecs();
    if (static_cast<int>(commandQueue.size()) < queueShiftLength) return;
    if (msUntilShift(now) >= 0) return;
    commandQueue.erase(commandQueue.begin());
    addQueuedCommand(randomInt(1, 4));
    queueTimer = now;
}

// The plate leaves this much room before the first speed-bonus icon.
constexpr int levelTextRoom = 125;

}  // namespace

// A player's own level is named as its maker named it: its number is only
// the one whose rules it borrows. One still unnamed, tested from the
// editor, says so.
std::string hudLevelText() {
    if (!customLevelActive()) return langText[textLevelWord] + " " + std::to_string(currentLevel);
    const std::string& name = customLevelName();
    std::string shown = name.empty() ? langText[textEditor] : name;
    if (platform::textWidth(shown) <= levelTextRoom) return shown;
    while (!shown.empty() && platform::textWidth(shown + "...") > levelTextRoom) shown.pop_back();
    return shown + "...";
}

void drawHud() {
    platform::setBlend(platform::BlendMode::Alpha);
    drawHintHand();
    platform::setColor(255, 255, 255);
    if (commandBar) {
        commandBar->Position(0, static_cast<float>((screenHeight - 80) / 2), 1, 1);
        commandBar->render();
    }
    drawQueue();
    shiftLongQueue();
    // The plate has room for the everyday font only; a message box drawn
    // over the field has the large one set.
    const platform::FontHandle fontBefore = platform::currentFont();
    platform::setFont(fontSmall);
    drawText(hudLevelText(), 400, static_cast<float>(screenHeight - 60), 0, 1);
    drawText(langText[textScoreWord] + " " + std::to_string(score), 400,
             static_cast<float>(screenHeight - 40), 0, 1);
    platform::setFont(fontBefore);
    for (int i = 1; i <= speedBonuses; ++i) {
        platform::drawImage(imgGeneric, static_cast<float>(510 + 18 * i),
                            static_cast<float>(screenHeight - 63), speedBonusIconFrame);
    }
}
