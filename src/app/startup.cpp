#include "app/startup.h"

#include <string>

#include "app/already_running.h"
#include "app/demonstration.h"
#include "app/layer_hooks.h"
#include "app/main_loop.h"
#include "app/script_verbs.h"
#include "app/state_dump.h"
#include "editor/editor_session.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_files.h"
#include "level/level_model.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/folder_lock.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/stop_requests.h"
#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/play_update.h"
#include "screens/file_notice_boxes.h"
#include "screens/game_complete.h"
#include "screens/language.h"
#include "screens/language_screen.h"
#include "screens/message_box.h"
#include "screens/profile_store.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "screens/shown_screen.h"
#include "screens/title_choices.h"
#include "screens/title_screen.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"
#include "shell/save_leftovers.h"
#include "shell/world_scenery.h"

namespace {

void prepareWindowAndChannels() {
    platform::setWindowTitle("Zorvinks " + versionText);
    minimapImage =
        platform::createImage(64, 64, 1, platform::kImageFiltered | platform::kImageDynamic);
    allocateSoundChannels();
}

void loadFontsAndScreenGrab() {
    loadFonts();
    screenGrab = platform::createPixmap(platform::displayWidth(), platform::displayHeight());
}

// Said once at start-up: a user folder that takes no file at all means no
// save will work; the saves that fail later for that reason say nothing more.
void checkUserFolderWritable() {
    const platform::WriteProblem problem = platform::checkFolderWritable(gameConfigPath);
    if (problem == platform::WriteProblem::None) return;
    std::vector<std::string> saved = {gameConfigPath, highScoreFilePath};
    if (!userName.empty()) saved.push_back(profilePathOf(userName));
    noteUserFolderUnwritable(problem, saved);
}

// A profile named by game.cfg that cannot be read is left as it is: the
// player chooses or makes another.
void loadLastProfile() {
    if (!loadProfileChecked(userName)) userName.clear();
}

// During play the first close request opens the pause menu (in the editor's
// test run, with the level not saved, the editor's question), and in the
// editor, with the level not saved, its question; on any other screen (the
// pause menu, the hint scroll and the question included) it ends the game.
bool closeOnlyPauses() {
    if (shownScreen() == "editor") return editor.open && editor.unsaved;
    return shownScreen() == "play" && !hintScrollShowing();
}

}  // namespace

// Every "DEBUG" on the command line starts the log afresh, as each one did.
void startLogFromCommandLine(const LaunchOptions& options) {
    for (int i = 0; i < options.debugCount; ++i) startLog("");
}

void runStartUp(const LaunchOptions& options, int startLevel) {
    const bool withPlayer = startLevel <= 0;

    // Every screen draws its own pointer.
    platform::hidePointer();
    // First in the workers' queue: the window's set-up needs a font early.
    prefetchFonts();
    startLogFromCommandLine(options);
    // The logo is built in, so the title has it even without the gfx folder.
    loadLogo();
    // Every global holds its start value (main ran resetGameState); the
    // lower layers get the few functions they call upward.
    connectLayers();
    // Magenta is transparent in every masked picture loaded from here on.
    platform::setMaskColor(255, 0, 255);
    prepareWindowAndChannels();
    loadSounds();
    playMusic(musicTitle);
    // Configured by setupParticleStyles below, once their pictures are loaded.
    createParticleStyles();
    loadGraphics();
    initSoundSlots(10);
    removeSaveLeftovers();
    readGameConfig();
    loadMenuStrip();
    // A game started straight at a level plays without a profile, so
    // it can never overwrite a player's progress.
    if (!withPlayer) userName.clear();
    if (withPlayer) checkUserFolderWritable();
    if (withPlayer && !userName.empty()) loadLastProfile();
    setSoundSlotVolume(sfxVolume, -1);
    // Decoded while the window opens: the first level's world picture.
    prefetchWorldPicture(withPlayer ? currentLevel : startLevel);
    // The profile may already have opened the display in its own mode.
    if (fullScreen == -1) setupDisplay(0);
    // A new player first picks a language.
    if (withPlayer && userName.empty()) runLanguageScreen();
    // The texts of the language the settings name, english when none does
    // yet; loading the same language again changes nothing.
    loadLanguage(langName);
    loadFontsAndScreenGrab();
    setupParticleStyles();
    loadWorldFile();
    loadHighScores();
    tmessage::Clear();
    // Files that could not be read, a folder that takes no save.
    tellFileNotices();
    // A new player makes a profile, in the language just loaded.
    if (withPlayer && userName.empty()) runProfileScreen();
    tmessage::Clear();
    buildTitleMenus();
    resetLevelState();
    seedRandomFromClock();
    platform::setFont(fontSmall);
    // The current level, loaded and dealt, so play can start at once.
    loadLevel(currentLevel);
    setLevelTargets();
    buildMinimap();
    seedCommandQueue();
    platform::setScale(0.5f, 0.5f);
    lastEventTime = platform::millisecs();
}

void startGameAtLevel(int level) {
    gameState = statePlay;
    playMusic(musicWorld);
    resetLevelState();
    startNewGame();
    currentLevel = level;
    // Count the level's place in its world as if the game had been played
    // from level 1, so that level 1 starts exactly as a new player's game.
    levelInWorld = (level - 1) % kLevelsPerWorld;
    levelsSinceBonusGame = levelsSinceBonusGameAt(level);
    loadLevelForPlay();
}

void runGame(const LaunchOptions& options) {
    // Before anything is written: a second copy on the same folder would
    // roll the first one's progress back.
    if (platform::lockUserFolder() == platform::FolderLock::HeldByAnother) sayAlreadyRunning();
    setStateWriter(writeStateJson);
    platform::setQuitHandler([] { quitGame(); });
    platform::setStopHandler([] { quitOnRequest(); });
    platform::setCloseOnlyPauses(closeOnlyPauses);
    platform::setFullScreenToggleHandler(toggleFullScreenFromKeys);
    setPlaceHandler(placeScriptedCommand);
    // A normal start arrives at the title screen; "--level N" is the
    // developer's way straight into a level.
    runStartUp(options, options.level);
    if (options.level > 0) {
        if (options.gameMode >= 0) gameMode = options.gameMode;
        startGameAtLevel(options.level);
        if (options.demo) startDemonstration();
    }
    runMainLoop();
}
