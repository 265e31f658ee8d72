/*
 * Calls each layer's own reset in turn, platform first and app and editor last. The program entry
 * runs it before parsing arguments, so option values and seeds set later are not wiped.
 */
#include "app/game_reset.h"

#include "app/custom_play.h"
#include "app/demonstration.h"
#include "app/fast_forward.h"
#include "app/fast_forward_frames.h"
#include "app/show_me.h"
#include "editor/editor_session.h"
#include "editor/level_lists.h"
#include "effects/effects_state.h"
#include "level/level_layer_reset.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/stop_requests.h"
#include "play/play_layer_reset.h"
#include "screens/screens_reset.h"
#include "shell/game_state.h"

// The bonus games keep no state between runs, so they need no reset.
void resetGameState() {
    platform::resetInput();
    platform::resetStopRequests();
    platform::resetDrawState();
    resetShellState();
    resetLevelLayer();
    resetEffectsState();
    resetPlayLayer();
    resetScreensLayer();
    resetShowMe();
    // Drops a demonstration without restoring the game it set aside, which would overwrite globals
    // reset above.
    resetDemonstration();
    resetFastForward();
    resetFastForwardFrames();
    resetCustomPlay();
    resetEditorSession();
    resetLevelLists();
}
