#include "shell/game_state.h"

#include "platform/clock.h"
#include "platform/launch.h"
#include "platform/random.h"
#include "shell/file_notices.h"

int gameState;
int currentLevel;
int lives;
int score = 0;
int speedBonuses;
int gameCompleted = 0;
int levelsSinceBonusGame = 0;
int bonusGameToggle = 0;
int lastLevelTime = 0;
int levelStartTime = 0;
int levelComplete = 0;
int activeGoalCount = 0;
std::array<Tlimit, 5> goals{};
int goalStartCredit = 0;
float frameFactor = 0;
int lastFrameTime = 0;
int baseMoveDuration;
int pauseEndTime = 0;
int lastEventTime = 0;
int refillTimer = 0;
int refillInterval;
int refillLimit;
int scrollX = 0;
int scrollY = 0;
int mapPixelWidth = 0;
int mapPixelHeight = 0;
int mapNeedsScroll = 0;
int darknessOn = 0;
int sequenceMode = 0;
int sequenceLength = 0;
int sequenceProgress = 0;
float musicVolume;
float sfxVolume;

const std::string versionText = "1.11 - made with care by the Zorvinks team";

platform::ImageHandle minimapImage;

int gameMode;
int speedBonusPoints = 0;
std::array<std::string, languageLineCount> langText;
std::array<std::string, languageLineCount> helpText;

int levelsSinceBonusGameAt(int level) { return level < 1 ? 0 : (level - 1) % levelsPerBonusGame; }

namespace {

void resetGameStateGlobals() {
    gameState = stateTitle;
    currentLevel = 1;
    lives = livesAtStart;
    score = 0;
    speedBonuses = 3;
    gameCompleted = 0;
    levelsSinceBonusGame = 0;
    bonusGameToggle = 0;
    lastLevelTime = 0;
    levelStartTime = 0;
    levelComplete = 0;
    activeGoalCount = 0;
    goals.fill(Tlimit{});
    goalStartCredit = 0;
    frameFactor = 0;
    lastFrameTime = 0;
    baseMoveDuration = standardMoveDuration;
    pauseEndTime = 0;
    lastEventTime = 0;
    refillTimer = 0;
    refillInterval = refillIntervalAtStart;
    refillLimit = 7;
    scrollX = 0;
    scrollY = 0;
    mapPixelWidth = 0;
    mapPixelHeight = 0;
    mapNeedsScroll = 0;
    darknessOn = 0;
    sequenceMode = 0;
    sequenceLength = 0;
    sequenceProgress = 0;
    musicVolume = 0.5f;
    sfxVolume = 0.5f;
    minimapImage.reset();
    gameMode = gameModeNormal;
    speedBonusPoints = 0;
    langText.fill("");
    helpText.fill("");
}

// The globals get their start values from this reset before main() runs,
// so each start value is written once, here.
[[maybe_unused]] const bool startValuesSet = (resetGameStateGlobals(), true);

}  // namespace

void seedRandomFromClock() {
    const platform::LaunchOptions& options = platform::launchOptions();
    platform::seedRandom(options.seedGiven ? options.seed
                                           : static_cast<std::uint32_t>(platform::millisecs()));
}

void resetShellState() {
    resetGameStateGlobals();
    resetDisplayGlobals();
    resetGameConfig();
    resetFileNotices();
    resetLogState();
    resetAssets();
    resetWorldScenery();
}
