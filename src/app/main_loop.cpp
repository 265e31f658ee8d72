/*
 * Drives the program as an endless row of passes, each running one handler chosen by gameState.
 * The handlers and the suspend and close checks share that global, and what they leave in it picks
 * the handler of the next pass. The pause handler leaves one demonstration and may start another
 * around its profile save, so its steps depend on their order.
 */
#include "app/main_loop.h"

#include "app/custom_play.h"
#include "app/demonstration.h"
#include "app/editor_states.h"
#include "app/fast_forward_frames.h"
#include "app/play_frame.h"
#include "app/show_me.h"
#include "effects/sound_slots.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/input.h"
#include "screens/file_notice_boxes.h"
#include "screens/game_complete.h"
#include "screens/pause_screen.h"
#include "screens/profiles.h"
#include "screens/title_screen.h"
#include "shell/game_state.h"
#include "shell/memory_figures.h"

void runMainLoop() {
    for (;;) runMainLoopPass();
}

void runMainLoopPass() {
    const int frameNumberBefore = platform::scriptFrameNumber();
    runStateHandler();
    runFastForwardFrames(frameNumberBefore);
    // A save that failed in the handler is told on the screen that follows.
    tellFileNotices();
    // Comes after the handler, so a pause set here wins over the state the handler chose and opens
    // in the next pass.
    pauseIfSuspendedOrClosing();
    platform::flip(flipMode);
}

void runStateHandler() {
    switch (gameState) {
        case stateTitle:
            runTitleState();
            break;
        case statePause:
            runPauseState();
            break;
        case stateEndOfGame:
            runEndOfGameState();
            break;
        case statePlay:
            runPlayFrame();
            break;
        case stateEditor:
            runEditorState();
            break;
        case stateCustomLevels:
            runCustomLevelsState();
            break;
        default:
            break;
    }
}

void runTitleState() {
    buildTitleMenus();
    runTitleScreen();
    if (!platform::channelPlaying(musicChannel)) playMusic(musicTitle);
}

void runPauseState() {
    // The window asked for the pause during a demonstration: the player's
    // own game is the one paused.
    leaveDemonstration();
    // The offer is judged by currentLevel and its run of failures, so the demonstration has to be
    // left first.
    buildPauseMenu(showMeOfferedNow(ShowMePlace::PauseMenu));
    runPauseScreen();
    // Leaving a custom level from the pause goes back where it came from.
    if (customPlayRunning() && gameState != statePlay) {
        endCustomPlay(RunOutcome::Left);
        return;
    }
    saveProfile(userName);
    collectGarbage();
    platform::flushInput();
    // Comes last, so the profile is saved before a demonstration takes over the game's globals.
    if (takeShowMeChoice()) startDemonstration();
}

void runEndOfGameState() {
    runGameCompleteScreen();
    saveProfile(userName);
    gameCompleted = 1;
    if (!platform::channelPlaying(musicChannel)) playMusic(musicTitle);
}

void pauseIfSuspendedOrClosing() {
    if (platform::appSuspended()) gameState = statePause;
    // The editor is asked only when a close is requested; if it answers, gameState stays as it is.
    if (platform::closeRequested() && !answerCloseInEditor()) gameState = statePause;
}
