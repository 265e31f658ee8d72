#include "play/level_own_settings.h"

#include <string>

#include "level/level_model.h"
#include "play/command_bar.h"
#include "play/switch_actions.h"
#include "shell/game_state.h"

namespace {

// Frames still to pass before the hint shows, or -1 for none. One frame
// first: a switch's hint that opens as the level starts would otherwise stay
// drawn under this one.
int framesBeforeHint = -1;

}  // namespace

void applyLevelSettings(const LevelSettings& settings) {
    const std::string commands = startCommands(settings.startHand);
    if (!commands.empty()) {
        // The level deals its own hand in place of the usual four arrows.
        commandQueue.clear();
        for (char digit : commands) dealListedCommand(digit - '0');
    }
    framesBeforeHint = settings.hint.empty() ? -1 : 1;
}

void showPendingLevelHint() {
    if (framesBeforeHint < 0 || framesBeforeHint-- > 0) return;
    const LevelSettings& settings = loadedLevelSettings();
    showHintAtCell(settings.hint, settings.handX, settings.handY);
}

void resetLevelOwnSettings() { framesBeforeHint = -1; }
