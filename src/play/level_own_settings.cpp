#include "play/level_own_settings.h"

#include <string>

#include "play/command_bar.h"
#include "play/switch_actions.h"
#include "shell/game_state.h"

namespace {

bool hintPending = false;

}  // namespace

void applyLevelSettings(const LevelSettings& settings) {
    const std::string commands = startCommands(settings.startHand);
    if (!commands.empty()) {
        // The level deals its own hand in place of the usual four arrows.
        commandQueue.clear();
        for (char digit : commands) dealListedCommand(digit - '0');
    }
    hintPending = !settings.hint.empty();
}

void showPendingLevelHint() {
    if (!hintPending) return;
    hintPending = false;
    const LevelSettings& settings = loadedLevelSettings();
    showHintAtCell(settings.hint, settings.handX, settings.handY);
}

void resetLevelOwnSettings() { hintPending = false; }
