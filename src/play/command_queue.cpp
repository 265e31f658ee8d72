// Dealing commands into the bar's queue.
#include <array>
#include <climits>

#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "play/command_bar.h"
#include "play/play_random.h"
#include "shell/game_state.h"

namespace {

constexpr int queueFullForArrows = 8;  // more than this and only bridges still fit
constexpr int queueLongEnough = 4;     // shorter queues are never timed nor balanced
constexpr float dealtScale = 0.5f;
// A command joining a long queue is timed two times in ten; in hard mode
// any command is, five times in ten, and then slows the automatic shift.
constexpr int timedChanceInTen = 2;
constexpr int hardTimedChanceInTen = 5;

// Doubling without bound would overflow after some twenty deals in one
// level; past this the queue simply never shifts on its own again.
void doubleShiftInterval() {
    queueShiftInterval = queueShiftInterval > INT_MAX / 2 ? INT_MAX : queueShiftInterval * 2;
}

// One code must not crowd the queue: a command whose code has already
// appeared more than half as often as there are commands is re-dealt.
void balanceQueue(int queued) {
    std::array<int, 6> counts{};
    for (const CommandPtr& command : commandQueue) {
        const int code = command->tipo;
        if (code < 0 || code > 5) continue;
        counts[code] += 1;
        if (counts[code] > queued / 2) {
            const int fresh = randomInt(1, 4);
            command->tipo = fresh;
            command->icona = fresh;
        }
    }
}

CommandPtr dealtCommand(int code) {
    auto command = std::make_shared<tavailCommand>();
    command->tipo = code;
    command->icona = code;
    command->scala = dealtScale;
    return command;
}

// The flash that shows a command arrive in slot number queued.
void flashSlot(int queued) {
    // Against the scroll, so the flash stays on the slot whatever the view.
    tparticle::CreateEmitter(psColourPop, static_cast<float>(queued * 48 - scrollX),
                             static_cast<float>(screenHeight - 40 - scrollY), 8, 125, 0, 0);
}

}  // namespace

void dealListedCommand(int code) {
    flashSlot(static_cast<int>(commandQueue.size()));
    commandQueue.push_back(dealtCommand(code));
}

void addQueuedCommand(int code) {
    if (static_cast<int>(commandQueue.size()) > queueFullForArrows && code != commandBridge) return;
    const int queued = static_cast<int>(commandQueue.size());
    CommandPtr command = dealtCommand(code);
    if (chanceInTen(timedChanceInTen) && queued > queueLongEnough) command->valore = commandTimed;
    if (gameMode == gameModeHard && chanceInTen(hardTimedChanceInTen)) {
        command->valore = commandTimed;
        doubleShiftInterval();
    }
    if (code == commandBridge) command->valore = commandPermanent;
    flashSlot(queued);
    if (queued > queueLongEnough) balanceQueue(queued);
    commandQueue.push_back(command);
}
