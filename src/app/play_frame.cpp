#include "app/play_frame.h"

#include <algorithm>

#include "app/custom_play.h"
#include "app/demonstration.h"
#include "app/fast_forward.h"
#include "app/show_me.h"
#include "bonus/bonus_games.h"
#include "effects/image_fx.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_files.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/level_own_settings.h"
#include "play/play_frame_rules.h"
#include "play/play_update.h"
#include "play/random_drop.h"
#include "screens/broken_level.h"
#include "screens/profiles.h"
#include "screens/records_store.h"
#include "screens/score_report.h"
#include "shell/game_state.h"
#include "shell/memory_figures.h"
#include "shell/random.h"
#include "shell/screen_layout.h"
#include "shell/text_drawing.h"

namespace {

constexpr int kEdgeScrollStep = 4;
constexpr int kEdgeMargin = 10;
constexpr int kHudHeight = 96;     // the command bar hides the bottom of the field
constexpr int kPauseGuardMs = 50;  // the click that closed the pause menu must not reopen it
constexpr int kMaxEntitySpeed = 4;
// A bonus game after every fifth completed level.
constexpr int kLevelsPerBonusGame = 5;
// Each level reached refills the queue a little more slowly.
constexpr int kRefillSlowerPerLevelMs = 50;

void setWhite() { platform::setColor(255, 255, 255); }

}  // namespace

void runPlayFrame() {
    beginRequestedDemonstration();
    drawWorldBackground();
    testLevelCompletion();
    drawMapLayer(0);
    stepFrameFactor();
    updatePlay();
    drawGlyphRow();
    tparticle::Update(static_cast<float>(scrollX), static_cast<float>(scrollY));
    drawMapLayer(1);
    drawGoals();
    if (darknessOn == 1) drawDarkness(0);
    drawLives();
    drawHud();
    drawFastForwardButton();
    if (mapNeedsScroll == 1) drawMinimap();
    showPendingLevelHint();
    // A demonstration plays on its own: the player's input only leaves it.
    if (demonstrationRunning()) {
        runDemonstrationFrame();
        return;
    }
    handleSpeedBonusButton();
    scrollAtScreenEdges();
    clampScroll();
    handlePauseButton();
    dragWithRightButton();
    handleFastForwardButton();
    handleCommandBar();
    platform::setScale(1, 1);
    tryRandomItemDrop();
    restartWorldMusic();
    handleLevelFailed();
    handleGameOver();
    handleLevelComplete();
    refillCommandQueue();
    handleEscapeKey();
    // Left out of the frame the pause screen freezes, which shows its own.
    if (gameState == statePlay && !platform::appSuspended()) drawPlayPointer();
}

// Runs before updatePlay; drawGoals may still veto it in this frame while a
// paint or glyph objective is unmet.
void testLevelCompletion() {
    int completed = static_cast<int>(std::count_if(
        goals.begin(), goals.end(), [](const Tlimit& goal) { return goal.completato == 1; }));
    if (completed == activeGoalCount) levelComplete = 1;
}

// Fixed 640 x 480 layout positions, whatever the display size. One press
// spends one bonus because the command bar, later in the frame, discards the
// mouse state while the left button is down.
void handleSpeedBonusButton() {
    int x = platform::pointerX();
    int y = platform::pointerY();
    if (!platform::mouseDown(platform::kMouseLeft) ||
        !(x > speedButtonLeft && x < speedButtonRight) || y <= barButtonsTop)
        return;
    if (speedBonuses > 0) {
        for (const EntityPtr& entity : entityList) {
            entity->speed = std::min(entity->speed * 2, kMaxEntitySpeed);
        }
        speedBonuses -= 1;
        playSound(sndMagic41);
    } else {
        playSound(sndWrong);
    }
}

// The bounds differ on purpose between the directions (a map exactly as tall
// as the field cannot be scrolled down at the edge); the clamp does the rest.
void scrollAtScreenEdges() {
    int x = platform::pointerX();
    int y = platform::pointerY();
    const int fieldHeight = screenHeight - kHudHeight;
    if (x < kEdgeMargin && scrollX < screenWidth && mapPixelWidth >= screenWidth) {
        scrollX += kEdgeScrollStep;
    }
    if (y < kEdgeMargin && scrollY < fieldHeight && mapPixelHeight >= fieldHeight) {
        scrollY += kEdgeScrollStep;
    }
    if (x > screenWidth - kEdgeMargin && mapPixelWidth >= screenWidth) {
        scrollX -= kEdgeScrollStep;
    }
    if (y > screenHeight - kEdgeMargin && mapPixelHeight > fieldHeight) {
        scrollY -= kEdgeScrollStep;
    }
}

void handlePauseButton() {
    setWhite();
    if (platform::mouseDown(platform::kMouseLeft) && platform::pointerX() > pauseButtonLeft &&
        platform::pointerY() > barButtonsTop &&
        platform::pointerY() < screenHeight - fastForwardButtonHeight &&
        platform::millisecs() > pauseEndTime + kPauseGuardMs) {
        gameState = statePause;
    }
}

// Drag the field while the right button is held. Nothing is drawn meanwhile;
// the next frame's clamp bounds the result.
void dragWithRightButton() {
    if (platform::mouseHit(platform::kMouseRight) == 0) return;
    const int startX = platform::pointerX();
    const int startY = platform::pointerY();
    int x = startX;
    int y = startY;
    while (platform::mouseDown(platform::kMouseRight)) {
        platform::idleWait();
        x = platform::pointerX();
        y = platform::pointerY();
    }
    scrollX += x - startX;
    scrollY += y - startY;
}

void handleLevelFailed() {
    if (isLevelFailed()) replayFailedLevel();
}

void replayFailedLevel() {
    noteLevelFailed(currentLevel, userName);
    showLevelResult(resultLevelFailed, "");
    // Whether a life is left to watch the demonstration with is asked before
    // the life goes.
    const bool offerShowMe = showMeOfferedNow(ShowMePlace::FailedLevelReport);
    // The life goes as the report comes up: the hearts behind the report and
    // its own count of lives say the same.
    lives -= 1;
    const bool showMe = showFailedLevelReport(lives, offerShowMe);
    goalStartCredit = 0;
    resetLevelState();
    // The level was playable a moment ago, but its file may have changed
    // since; an empty level must not be played.
    if (loadPlayableLevel(currentLevel) != levelLoaded) {
        leaveBrokenLevel(currentLevel);
        return;
    }
    setLevelTargets();
    buildMinimap();
    collectGarbage();
    if (showMe) startDemonstration();
}

void handleGameOver() {
    if (lives > 0) return;
    tparticle::ClearAll();
    // A custom level's lives are its own: no high score, no profile.
    if (customPlayRunning()) {
        showLevelResult(resultGameOver, "");
        endCustomPlay(RunOutcome::Lost);
        return;
    }
    fadeOutScreen();
    showLevelResult(resultGameOver, "");
    gameState = stateTitle;
    saveProfile(userName);
    insertHighScore(score, userName, currentLevel);
    // Kept at once: a crash or a killed window later must not lose the score.
    saveHighScores();
    playMusic(musicTitle);
}

void handleLevelComplete() {
    if (levelComplete != 1) return;
    if (customPlayRunning()) {
        showLevelResult(resultLevelComplete, "");
        endCustomPlay(RunOutcome::Won);
        return;
    }
    advanceToNextLevel();
}

void advanceToNextLevel() {
    lastLevelTime = platform::millisecs() - levelStartTime;
    showLevelResult(resultLevelComplete, "");
    noteLevelWon();
    keepWonLevelRecord();
    goalStartCredit = 0;
    currentLevel += 1;
    advanceWorldScenery();

    switch (takeBonusGameTurn()) {
        case BonusGame::Memory:
            memoryBonusGame();
            break;
        case BonusGame::Catch:
            catchBonusGame();
            break;
        case BonusGame::None:
            break;
    }

    showLevelReport(lives);
    saveProfile(userName);
    resetLevelState();
    enterNextLevel();
    refillInterval += kRefillSlowerPerLevelMs;
}

BonusGame takeBonusGameTurn() {
    levelsSinceBonusGame += 1;
    if (levelsSinceBonusGame < levelsPerBonusGame) return BonusGame::None;
    levelsSinceBonusGame = 0;
    bonusGameToggle += 1;
    if (bonusGameToggle > 1) bonusGameToggle = 0;
    return bonusGameToggle == 0 ? BonusGame::Catch : BonusGame::Memory;
}

void enterNextLevel() {
    const int loadResult = loadPlayableLevel(currentLevel);
    if (levelEndsTheGame(currentLevel, loadResult)) {
        finishGame();
        return;
    }
    if (loadResult != levelLoaded) {
        leaveBrokenLevel(currentLevel);
        return;
    }
    setLevelTargets();
    buildMinimap();
}

// The score goes into the table once, when the last level is finished, as a
// game over puts it there, and is kept at once.
void finishGame() {
    gameState = stateEndOfGame;
    gameCompleted = 1;
    insertHighScore(score, userName, currentLevel);
    saveHighScores();
}

// The key press is read (and so used up) even when it cannot pause, so an
// Escape pressed to leave the pause menu does not open it again.
void handleEscapeKey() {
    bool escape = platform::keyHit(platform::Key::Escape) > 0;
    // A custom level is left at once, back to the list or the editor.
    if (escape && gameState == statePlay && customPlayRunning()) {
        endCustomPlay(RunOutcome::Left);
        return;
    }
    if (escape && gameState == statePlay && platform::millisecs() > pauseEndTime + kPauseGuardMs) {
        gameState = statePause;
    }
}
