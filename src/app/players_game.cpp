#include "app/players_game.h"

#include "shell/game_state.h"

namespace {

// The random stream alone, so a change in how the game draws its numbers
// is made in one place.
platform::RandomState saveRandomStreams() { return platform::randomState(); }
void restoreRandomStreams(const platform::RandomState& saved) {
    platform::restoreRandomState(saved);
}

}  // namespace

PlayersGame savePlayersGame() {
    PlayersGame game;
    game.level = currentLevel;
    game.lives = lives;
    game.score = score;
    game.speedBonuses = speedBonuses;
    game.speedBonusPoints = speedBonusPoints;
    game.refillInterval = refillInterval;
    game.refillLimit = refillLimit;
    game.gameMode = gameMode;
    game.baseMoveDuration = baseMoveDuration;
    game.fpsSetting = fpsSetting;
    game.levelsSinceBonusGame = levelsSinceBonusGame;
    game.bonusGameToggle = bonusGameToggle;
    game.lastLevelTime = lastLevelTime;
    game.random = saveRandomStreams();
    return game;
}

void restorePlayersGame(const PlayersGame& saved) {
    currentLevel = saved.level;
    lives = saved.lives;
    score = saved.score;
    speedBonuses = saved.speedBonuses;
    speedBonusPoints = saved.speedBonusPoints;
    refillInterval = saved.refillInterval;
    refillLimit = saved.refillLimit;
    gameMode = saved.gameMode;
    baseMoveDuration = saved.baseMoveDuration;
    fpsSetting = saved.fpsSetting;
    levelsSinceBonusGame = saved.levelsSinceBonusGame;
    bonusGameToggle = saved.bonusGameToggle;
    lastLevelTime = saved.lastLevelTime;
    restoreRandomStreams(saved.random);
}
