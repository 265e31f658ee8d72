// The command bar with the queue, the level and score texts and the
// speed-bonus icons; the bar also shifts the queue when it grows long.
#include <string>

#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "play/command_bar.h"
#include "play/play_random.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

constexpr int timerBadgeFrame = 6;
constexpr int speedBonusIconFrame = 2;
constexpr int queueShiftLength = 7;  // from this length on the oldest command leaves in time

void drawQueue() {
    const float slotY = static_cast<float>(screenHeight - 60);
    for (std::size_t i = 0; i < commandQueue.size(); ++i) {
        const tavailCommand& command = *commandQueue[i];
        const int slotX = 10 + 48 * static_cast<int>(i);
        platform::setScale(command.scala, command.scala);
        platform::drawImage(imgComandi, static_cast<float>(slotX), slotY, command.icona);
        if (command.valore == commandTimed) {
            platform::drawImage(imgComandi, static_cast<float>(slotX + 6), slotY, timerBadgeFrame);
        }
    }
    platform::setScale(1, 1);
    platform::setAlpha(1);
}

// A long queue keeps moving, so the player cannot hoard the commands.
void shiftLongQueue() {
    const int now = platform::millisecs();
    if (static_cast<int>(commandQueue.size()) < queueShiftLength) return;
    if (now <= queueTimer + queueShiftInterval) return;
    commandQueue.erase(commandQueue.begin());
    addQueuedCommand(randomInt(1, 4));
    queueTimer = now;
}

}  // namespace

void drawHud() {
    platform::setBlend(platform::BlendMode::Alpha);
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
    drawText(langText[textLevelWord] + " " + std::to_string(currentLevel), 400,
             static_cast<float>(screenHeight - 60), 0, 1);
    drawText(langText[textScoreWord] + " " + std::to_string(score), 400,
             static_cast<float>(screenHeight - 40), 0, 1);
    platform::setFont(fontBefore);
    for (int i = 1; i <= speedBonuses; ++i) {
        platform::drawImage(imgGeneric, static_cast<float>(510 + 18 * i),
                            static_cast<float>(screenHeight - 63), speedBonusIconFrame);
    }
}
