#include "app/demonstration.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/demo_overlay.h"
#include "app/demo_solution.h"
#include "app/players_game.h"
#include "level/custom_level.h"
#include "level/level_codes.h"
#include "level/level_files.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/play_frame_rules.h"
#include "play/play_update.h"
#include "play/random_drop.h"
#include "screens/shown_screen.h"
#include "shell/game_state.h"
#include "shell/memory_figures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"

namespace {

// About half a second of frames: long enough to follow, short enough that
// the hand never keeps the solution waiting.
constexpr int handGlideFrames = 31;

struct Demonstration {
    bool running = false;
    std::vector<DemoPlacement> placements;
    bool starting = false;  // asked for; the level restarts at the next play frame
    std::size_t next = 0;   // the first placement not made yet
    int frame = 0;          // play frames since it began
    PlayersGame saved;
    bool holdsSaved = false;  // the globals hold the demonstration's game meanwhile
    // The state dump names the screen "demo" while it plays.
    std::shared_ptr<ShownScreen> shown;
};

// How the last one ended; kept across demonstrations for the state dump.
RunOutcome lastOutcome = RunOutcome::None;

Demonstration demo;
// Whether each (level, mode) has a solution to show.
std::map<std::pair<int, int>, bool> solutionKnown;

// The level as it starts for anyone: emptied, loaded, its goals set.
void restartLevel() {
    goalStartCredit = 0;
    resetLevelState();
    loadLevel(currentLevel);  // the level was playable a moment ago
    setLevelTargets();
    buildMinimap();
    const int now = platform::millisecs();
    lastEventTime = now;
    refillTimer = now;
    collectGarbage();
}

bool glidesAt(const DemoPlacement& placement, int frame) {
    return placement.shown && frame >= placement.frame - handGlideFrames && frame < placement.frame;
}

// A hand bound for a cell out of sight brings the field along first.
void scrollToUpcomingMoves() {
    for (std::size_t i = demo.next; i < demo.placements.size(); ++i) {
        const DemoPlacement& placement = demo.placements[i];
        if (placement.frame - handGlideFrames > demo.frame) break;
        if (!placement.shown || placement.frame - handGlideFrames != demo.frame) continue;
        const int x = cellCentre(placement.x) + scrollX;
        const int y = cellCentre(placement.y) + scrollY;
        if (x < cellPixels || x > screenWidth - cellPixels || y < cellPixels ||
            y > barTop - cellPixels / 2) {
            scrollX = screenCenterX - cellCentre(placement.x);
            scrollY = barTop / 2 - cellCentre(placement.y);
        }
    }
}

void makeDuePlacements() {
    while (demo.next < demo.placements.size() && demo.placements[demo.next].frame <= demo.frame) {
        const DemoPlacement& placement = demo.placements[demo.next++];
        placeScriptedCommand(placement.x, placement.y, placement.code, placement.ms);
    }
}

void drawGlidingHands() {
    for (std::size_t i = demo.next; i < demo.placements.size(); ++i) {
        const DemoPlacement& placement = demo.placements[i];
        if (placement.frame - handGlideFrames > demo.frame) break;
        if (!glidesAt(placement, demo.frame)) continue;
        const int start = std::max(placement.frame - handGlideFrames, 0);
        const int length = std::max(placement.frame - start, 1);
        const float progress = static_cast<float>(demo.frame - start) / static_cast<float>(length);
        drawHandGlide({placement.code, placement.x, placement.y, progress});
    }
    platform::setScale(1, 1);
}

// Read every frame, so a press from before the demonstration is not kept
// for the level afterwards.
bool playerAsksToLeave() {
    const bool left = platform::mouseHit(platform::kMouseLeft) > 0;
    const bool right = platform::mouseHit(platform::kMouseRight) > 0;
    const bool escape = platform::keyHit(platform::Key::Escape) > 0;
    return left || right || escape;
}

// At the top of a play frame, whatever led here (the report, the pause
// menu, the command line), so every demonstration of a level plays the same.
void beginDemonstration() {
    demo.starting = false;
    demo.saved = savePlayersGame();
    demo.holdsSaved = true;
    // The conditions of the proof: its rules, frame step and seed.
    gameMode = demonstrationGameMode(gameMode);
    fpsSetting = fpsSettingAtStart;
    baseMoveDuration = standardMoveDuration;
    platform::stepClockFromNow(demonstrationStepMs);
    shell::seedRandom(demonstrationSeed);
    restartLevel();
    platform::flushInput();
    logLine("Demonstration of level " + std::to_string(currentLevel));
}

void endDemonstration(RunOutcome outcome) {
    demo.running = false;
    demo.shown.reset();
    lastOutcome = outcome;
    logLine("Demonstration of level " + std::to_string(currentLevel) + ": " +
            runOutcomeWord(outcome));
    platform::resumeRealClock();
    if (outcome == RunOutcome::Won) showLevelResult(resultLevelComplete, "");
    restorePlayersGame(demo.saved);
    demo.holdsSaved = false;
    restartLevel();
    platform::flushInput();
    pauseEndTime = platform::millisecs();
}

}  // namespace

int demonstrationGameMode(int mode) { return mode == gameModeHard ? gameModeNormal : mode; }

bool levelHasDemonstration(int level) {
    const int mode = demonstrationGameMode(gameMode);
    // A custom level's solution may be kept at any moment: asked afresh.
    if (customLevelActive()) return !loadDemoSolution(level, mode).empty();
    const auto key = std::make_pair(level, mode);
    const auto known = solutionKnown.find(key);
    if (known != solutionKnown.end()) return known->second;
    const bool found = !loadDemoSolution(level, mode).empty();
    solutionKnown[key] = found;
    return found;
}

void startDemonstration() {
    std::vector<DemoPlacement> placements =
        loadDemoSolution(currentLevel, demonstrationGameMode(gameMode));
    if (placements.empty()) return;
    demo = Demonstration{};
    demo.placements = std::move(placements);
    demo.running = true;
    demo.starting = true;
    demo.shown = std::make_shared<ShownScreen>("demo");
}

bool demonstrationRunning() { return demo.running; }

void beginRequestedDemonstration() {
    if (demo.running && demo.starting) beginDemonstration();
}

void runDemonstrationFrame() {
    demo.frame += 1;
    scrollToUpcomingMoves();
    clampScroll();
    makeDuePlacements();
    platform::setScale(1, 1);
    tryRandomItemDrop();
    restartWorldMusic();
    refillCommandQueue();
    drawDemonstrationCaption();
    drawGlidingHands();
    if (levelComplete == 1) {
        endDemonstration(RunOutcome::Won);
    } else if (isLevelFailed()) {
        endDemonstration(RunOutcome::Failed);
    } else if (playerAsksToLeave()) {
        endDemonstration(RunOutcome::Left);
    }
}

void leaveDemonstration() {
    if (!demo.running) return;
    if (demo.starting) {
        // Nothing of the player's game was touched yet.
        demo = Demonstration{};
        return;
    }
    endDemonstration(RunOutcome::Left);
}

const PlayersGame* playersGameAside() { return demo.holdsSaved ? &demo.saved : nullptr; }

DemoProgress demonstrationProgress() {
    DemoProgress progress;
    for (std::size_t i = 0; i < demo.placements.size(); ++i) {
        if (!demo.placements[i].shown) continue;
        progress.total += 1;
        if (i < demo.next) progress.done += 1;
    }
    return progress;
}

RunOutcome lastDemonstrationOutcome() { return lastOutcome; }

void resetDemonstration() {
    demo = Demonstration{};
    lastOutcome = RunOutcome::None;
    solutionKnown.clear();
}
