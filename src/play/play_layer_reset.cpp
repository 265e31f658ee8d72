/*
 * Puts the play layer back to its start through each module's own reset, and sets here the globals
 * those resets leave out.
 */
#include "play/play_layer_reset.h"

#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/hint_hand.h"
#include "play/level_entities.h"
#include "play/level_objects.h"
#include "play/level_own_settings.h"
#include "play/play_state.h"
#include "play/switch_actions.h"

void resetPlayLayer() {
    resetPlayState();
    resetGoals();
    paintMode = 0;
    sequenceDone = 0;
    walkerTarget = 0;
    resetLevelObjects();
    queueTimer = 0;
    queueShiftInterval = queueShiftIntervalAtStart;
    frameCounter = 0;
    // Empty modals make switch_actions.cpp fall back to its standard pair.
    setSwitchModals(nullptr, nullptr);
    resetLevelOwnSettings();
    resetHintHand();
    installLevelCreators();
}
