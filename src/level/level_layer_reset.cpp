/*
 * Runs the model, file and custom-level resets in turn.
 */
#include "level/level_layer_reset.h"

#include "level/custom_level.h"
#include "level/level_files.h"
#include "level/level_model.h"

void resetLevelLayer() {
    resetLevelModel();
    resetLevelFiles();
    resetCustomLevel();
}
