/*
 * Defines the shell's global game variables and gives them their start values. The numeric ones
 * are defined without a value, so they are zero until resetShellState runs; it calls
 * resetGameStateGlobals for the variables here, then the resets of the shell's other parts. The
 * random stream is not part of that reset: seedRandomFromClock seeds it separately.
 */
#include "shell/game_state.h"

#include "platform/clock.h"
#include "shell/file_notices.h"
#include "shell/random.h"

int gameState;
int currentLevel;
int lives;
int score;
int speedBonuses;
int gameCompleted;
int levelsSinceBonusGame;
int bonusGameToggle;
int lastLevelTime;
int levelStartTime;
int activeGoalCount;
float frameFactor;
int lastFrameTime;
int baseMoveDuration;
int pauseEndTime;
int lastEventTime;
int refillTimer;
int refillInterval;
int refillLimit;
int scrollX;
int scrollY;
int mapPixelWidth;
int mapPixelHeight;
int mapNeedsScroll;
float musicVolume;
float sfxVolume;

const std::string versionText = "1.11 - made with care by the Zorvinks team";

platform::ImageHandle minimapImage;

int gameMode;
int speedBonusPoints;
std::array<std::string, languageLineCount> langText;
std::array<std::string, languageLineCount> helpText;

void clearLanguageTexts() {
    langText.fill("");
    helpText.fill("");
}

// Level 5 gives 4 and level 6 gives 0. Levels below 1 are caught first, since the remainder of a
// negative number is not positive: level 0 would give -1.
int levelsSinceBonusGameAt(int level) { return level < 1 ? 0 : (level - 1) % levelsPerBonusGame; }

namespace {

void resetGameStateGlobals() {
    gameState = stateTitle;
    currentLevel = 1;
    lives = livesAtStart;
    score = 0;
    speedBonuses = kStartSpeedBonuses;
    gameCompleted = 0;
    levelsSinceBonusGame = 0;
    bonusGameToggle = 0;
    lastLevelTime = 0;
    levelStartTime = 0;
    activeGoalCount = 0;
    frameFactor = 0;
    lastFrameTime = 0;
    // stepFrameFactor scales by elapsed time only at this value.
    baseMoveDuration = standardMoveDuration;
    pauseEndTime = 0;
    lastEventTime = 0;
    refillTimer = 0;
    refillInterval = refillIntervalAtStart;
    refillLimit = kRefillLimitAtStartUp;
    scrollX = 0;
    scrollY = 0;
    mapPixelWidth = 0;
    mapPixelHeight = 0;
    mapNeedsScroll = 0;
    musicVolume = kStartVolume;
    sfxVolume = kStartVolume;
    minimapImage.reset();
    gameMode = gameModeNormal;
    speedBonusPoints = 0;
    clearLanguageTexts();
}

}  // namespace

void seedRandomFromClock() {
    const std::optional<std::uint32_t> given = shell::givenSeed();
    // A given seed of 0 still counts, since the test is on the optional and not on its number.
    shell::seedRandom(given ? *given : static_cast<std::uint32_t>(platform::millisecs()));
}

void resetShellState() {
    resetGameStateGlobals();
    resetDisplayGlobals();
    // Also hands sharp scaling to the display, through applyScalingChoice.
    resetGameConfig();
    resetFileNotices();
    resetLogState();
    resetAssets();
    resetWorldScenery();
}
