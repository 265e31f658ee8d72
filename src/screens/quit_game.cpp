// The one orderly way out of the program: fade, save, release, close the log.
#include <cstdlib>

#include "effects/effects_state.h"
#include "effects/image_fx.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_model.h"
#include "play/play_update.h"
#include "screens/game_complete.h"
#include "screens/language.h"
#include "screens/menu.h"
#include "screens/score_report.h"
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

void quitGame() {
    tparticle::ClearAll();
    fadeOutScreen();
    saveHighScores();
    releaseResources();
    endLog();
    std::exit(0);
}
