#include "app/custom_play.h"

#include <algorithm>

#include "app/players_game.h"
#include "app/show_me.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/custom_level.h"
#include "level/level_files.h"
#include "level/level_settings.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "play/play_update.h"
#include "screens/broken_level.h"
#include "screens/menu.h"
#include "shell/game_state.h"
#include "shell/world_scenery.h"

namespace {

struct CustomPlay {
    bool running = false;
    int returnState = stateTitle;
    PlayersGame saved;
    // The commands of the attempt under way: a lost life (or a
    // demonstration) starts the level again, and its record with it.
    std::vector<RecordedPlacement> placements;
    int attempt = 0;  // levelStarts when the attempt began
};

CustomPlay play;
RunOutcome lastOutcome = RunOutcome::None;
std::vector<RecordedPlacement> lastPlacements;

// The numbered level whose rules (the goal's target, item drops, mass
// actions) the level plays by, and the world it is shown in. Without
// settings it plays by level 1's rules in the player's world.
void takeLevelSettings() {
    const LevelSettings& own = loadedLevelSettings();
    if (own.rulesLevel > 0) currentLevel = std::min(own.rulesLevel, maxRulesLevel);
    int world = currentWorld;
    if (own.rulesLevel > 0) world = currentLevel / kLevelsPerWorld;
    if (own.world > 0) world = std::min(own.world, kWorldCount) - 1;
    showWorldScenery(world, true);
}

// What was placed before the level last started again belongs to an
// attempt that did not count.
void forgetEarlierAttempts() {
    if (play.attempt == levelStarts) return;
    play.placements.clear();
    play.attempt = levelStarts;
}

// Every command the player's hand places, with its time in the level.
void recordPlacement(int x, int y, int code, int ms) {
    forgetEarlierAttempts();
    play.placements.push_back({platform::millisecs() - levelStartTime, x, y, code, ms});
}

}  // namespace

void startCustomPlay(const CustomRun& run) {
    play = CustomPlay{};
    play.running = true;
    play.returnState = run.returnState;
    play.saved = savePlayersGame();
    resetShowMe();
    setCustomLevel(run.shownPath, run.mapText, run.scriptPath, run.name);
    logLine("Custom level: " + run.shownPath);
    tmenu::ClearAll();
    resetLevelState();
    startNewGame();
    if (loadPlayableLevel(currentLevel) != levelLoaded) {
        leaveBrokenLevel(currentLevel);
        endCustomPlay(RunOutcome::Broken);
        return;
    }
    takeLevelSettings();
    setLevelTargets();
    buildMinimap();
    play.attempt = levelStarts;
    watchPlayerPlacements(recordPlacement);
    platform::flushInput();
    gameState = statePlay;
}

bool customPlayRunning() { return play.running; }

void endCustomPlay(RunOutcome outcome) {
    if (!play.running) return;
    logLine("Custom level " + customLevelPath() + ": " + runOutcomeWord(outcome));
    watchPlayerPlacements(nullptr);
    forgetEarlierAttempts();
    lastOutcome = outcome;
    lastPlacements = play.placements;
    const int returnState = play.returnState;
    const PlayersGame saved = play.saved;
    play = CustomPlay{};
    tparticle::ClearAll();
    resetLevelState();
    clearCustomLevel();
    restorePlayersGame(saved);
    showWorldScenery(currentWorld, false);
    resetShowMe();
    platform::flushInput();
    playMusic(musicTitle);
    gameState = returnState;
}

RunOutcome lastCustomOutcome() { return lastOutcome; }
const std::vector<RecordedPlacement>& lastCustomPlacements() { return lastPlacements; }

void resetCustomPlay() {
    play = CustomPlay{};
    watchPlayerPlacements(nullptr);
    lastOutcome = RunOutcome::None;
    lastPlacements.clear();
}
