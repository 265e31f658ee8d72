#include "screens/title_choices.h"

#include <vector>

#include "effects/sound_slots.h"
#include "level/level_files.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/input.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/play_update.h"
#include "screens/broken_level.h"
#include "screens/game_complete.h"
#include "screens/language_screen.h"
#include "screens/message_box.h"
#include "screens/profiles.h"
#include "screens/title_menus.h"
#include "screens/tutorial_screen.h"
#include "shell/game_state.h"

namespace {

constexpr float percent = 100.0f;

void finishDisplayModeChange();

void toggleDisplayMode() {
    fullScreen = 1 - fullScreen;
    setupDisplay(fullScreen);
    finishDisplayModeChange();
}

// Kept in game.cfg rather than the profile: it belongs to the screen, not
// to the player, and holds before any profile is chosen.
void chooseScaling(int index) {
    smoothScaling = index == 1 ? 1 : 0;
    applyScalingChoice();
    logLine(smoothScaling == 1 ? "Scaling smooth" : "Scaling sharp");
    writeGameConfig(userName);
}

void chooseFrameRate(int index) {
    static const float rates[] = {30.0f, 60.0f, 100.0f};
    static const char* const logs[] = {"FPS 30", "FPS 60", "FPS 100"};
    if (index < 0 || index > 2) return;
    fpsSetting = rates[index];
    logLine(logs[index]);
    fpsIndex = index;
}

// START loads the profile again to resume the player's game, so a setting
// changed here goes into the profile at once or START would undo it.
void keepSetting() { saveProfile(userName); }

// The options row shows the mode in force, however it was switched.
void showDisplayModeInOptions() {
    if (!optionsMenu) return;
    for (const MenuPtr& row : optionsMenu->kids) {
        if (row && row->ritorno == "FULLSCREEN" && row->item.size() == 2)
            row->item_current = fullScreen == 1 ? 1 : 0;
    }
}

void finishDisplayModeChange() {
    logLine("Game_full_screen; '" + std::to_string(fullScreen) + "'");
    saveProfile(userName);
    showDisplayModeInOptions();
}

}  // namespace

// The window is switched in place, so the screen showing keeps its picture;
// should the window system refuse, the display is opened anew in that mode
// with the usual fallbacks, as the options row does.
void toggleFullScreenFromKeys() {
    if (fullScreen == -1) return;
    fullScreen = 1 - fullScreen;
    if (!platform::setDisplayFullScreen(fullScreen == 1)) setupDisplay(fullScreen);
    finishDisplayModeChange();
}

void loadLevelForPlay() {
    const int loaded = loadPlayableLevel(currentLevel);
    if (levelEndsTheGame(currentLevel, loaded)) {
        logLine("START - Livello = -1");
        runGameCompleteScreen();
        gameState = stateTitle;
        return;
    }
    if (loaded != levelLoaded) {
        leaveBrokenLevel(currentLevel);
        return;
    }
    logLine("START - Inizio livello");
    logLine("Livello: " + std::to_string(currentLevel));
    buildMinimap();
    advanceWorldScenery();
    setLevelTargets();
}

void startFromTitle(int& profileResult) {
    if (userName.empty()) {
        runProfileScreen();
        if (userName.empty()) quitGame();
        // The profile screen cleared every menu; should the game not start
        // after all, the title needs its own again.
        buildTitleMenus();
    }
    if (gameCompleted == 1) {
        showMessageBox(screenCenterX - 200, screenCenterY - 200,
                       {"You have already", "completed the", "game!"});
        tmenu::ClearAll();
        resetLevelState();
        startNewGame();
        buildTitleMenus();
        if (profileResult == -1) {
            gameState = stateTitle;
            return;
        }
        resetLevelState();
        startNewGame();
    }
    gameState = statePlay;
    playMusic(musicWorld);
    resetLevelState();
    startNewGame();
    // Brings back the player's level and score.
    if (!userName.empty()) loadProfile(userName);
    loadLevelForPlay();
}

void changePlayerFromTitle(int& profileResult) {
    logLine("Cambio del profilo....");
    logLine("User: " + userName);
    logLine("FS  : " + std::to_string(fullScreen));
    logLine("Lang: " + langName);
    saveProfile(userName);
    tmenu::ClearAll();
    resetLevelState();
    startNewGame();
    profileResult = runProfileScreen();
    buildTitleMenus();
    if (profileResult == -1) {
        gameState = stateTitle;
        return;
    }
    // The chosen player's progress survives the fresh game set up around it.
    const int keptScore = score;
    const int keptLevel = currentLevel;
    resetLevelState();
    startNewGame();
    score = keptScore;
    currentLevel = keptLevel;
    // A level that cannot be loaded is told when START tries to play it.
    if (const int loaded = loadPlayableLevel(currentLevel);
        levelEndsTheGame(currentLevel, loaded)) {
        runGameCompleteScreen();
    } else if (loaded == levelLoaded) {
        buildMinimap();
    }
    gameState = stateTitle;
    advanceWorldScenery();
    setLevelTargets();
}

void actOnTitleChoice(const std::string& key, int& profileResult) {
    if (key == "START") {
        startFromTitle(profileResult);
    } else if (key == "LOAD") {
        changePlayerFromTitle(profileResult);
    } else if (key == "TUTOR") {
        runTutorial();
        platform::flushInput();
    } else if (key == "LANGUAGE") {
        // The player came from the options and goes back to them, in the
        // language now in use.
        const bool changed = runLanguageScreen(true);
        buildTitleMenus();
        optionsMenu->Selected();
        if (changed) saveProfile(userName);
    } else if (key == "MUSIC") {
        musicVolume = menuValue / percent;
        platform::setChannelVolume(musicChannel, musicVolume);
        keepSetting();
    } else if (key == "SOUND FX") {
        sfxVolume = menuValue / percent;
        applyTitleOptionVolumes();
        keepSetting();
    } else if (key == "FULLSCREEN") {
        toggleDisplayMode();
    } else if (key == "FLIPMODE") {
        flipMode = flipMode >= 1 ? -1 : flipMode + 1;
    } else if (key == "FPS") {
        chooseFrameRate(menuValue);
    } else if (key == "SCALING") {
        chooseScaling(menuValue);
    } else if (key == "GAMEMODE") {
        // The label shown is the mode in force; the profile keeps it.
        gameMode = menuValue;
        keepSetting();
    } else if (key == "EDITOR") {
        gameState = stateEditor;
    } else if (key == "CUSTOM") {
        gameState = stateCustomLevels;
    } else if (key == "YES") {
        saveProfile(userName);
        quitGame();
    }
}
