// The one orderly way out of the program: fade, save, release, close the log.
#include <cstdlib>
#include <utility>

#include "effects/effects_state.h"
#include "effects/image_fx.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_model.h"
#include "play/play_update.h"
#include "screens/game_complete.h"
#include "screens/language.h"
#include "screens/menu.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "screens/shown_screen.h"
#include "shell/assets.h"
#include "shell/game_log.h"
#include "shell/memory_figures.h"
#include "shell/world_scenery.h"

void releaseResources() {
    freeSoundSlots();
    resetAssets();
    resetMenus();
    for (EntityList* list : {&entityList, &walkerList, &placedCommandList, &spawnerList, &baseList,
                             &teleporterList, &switchList, &itemList}) {
        releaseEntityList(*list);
    }
    resetEffectsState();
    resetLanguage();
    resetLevelModel();
    resetWorldScenery();
    logLine("Freeresource " + std::to_string(collectGarbage()));
}

namespace {

std::function<void()> keptOnQuit;

[[noreturn]] void saveAndExit() {
    saveHighScores();
    releaseResources();
    endLog();
    std::exit(0);
}

// The profile and language screens hold no progress of their own, and after
// "CREATE" the fresh game there is not yet the current player's.
bool profileSavedOnQuit() { return !screenIsOpen("profile") && !screenIsOpen("language"); }

}  // namespace

void quitGame() {
    tparticle::ClearAll();
    fadeOutScreen();
    saveAndExit();
}

void setKeptOnQuit(std::function<void()> keep) { keptOnQuit = std::move(keep); }

void quitOnRequest() {
    logLine("Quit requested");
    if (keptOnQuit) keptOnQuit();
    // Leaving the game-complete screen marks the game completed; closing it
    // does the same.
    if (screenIsOpen("complete")) gameCompleted = 1;
    if (profileSavedOnQuit()) saveProfile(userName);
    tparticle::ClearAll();
    saveAndExit();
}
