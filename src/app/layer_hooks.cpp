#include "app/layer_hooks.h"

#include <string>

#include "app/demonstration.h"
#include "editor/level_recovery.h"
#include "platform/frame_stats.h"
#include "play/level_entities.h"
#include "play/switch_actions.h"
#include "screens/game_complete.h"
#include "screens/message_box.h"
#include "screens/profile_store.h"
#include "screens/shown_screen.h"

namespace {

// showMessageBox takes a duration and a flag it does not use.
constexpr int switchMessageMs = 2500;

}  // namespace

void connectLayers() {
    installLevelCreators();
    // A demonstration plays through without waiting for a click: the player
    // who asked for it has read the level's hints and boxes already.
    setStandardSwitchModals(
        [](const std::string& text, int x, int y) {
            if (!demonstrationRunning()) showHintScroll(text, x, y);
        },
        [](int x, int y, const std::vector<std::string>& lines) {
            if (!demonstrationRunning()) showMessageBox(x, y, lines, switchMessageMs, 0);
        });
    // Whatever ends the game, the player's own game is the one saved, never
    // a demonstration's, and a level not saved in the editor is kept.
    setPlayersProgressAside([](ProfileData& profile) {
        if (const PlayersGame* own = playersGameAside()) putProgressInto(*own, profile);
    });
    setKeptOnQuit(keepUnsavedLevel);
    // The hint scroll is a still picture waiting for a click: counted as
    // play, the wait would read as one long late frame.
    platform::setFrameStatsScreenNamer(
        [] { return hintScrollShowing() ? std::string("hint") : shownScreen(); });
}
