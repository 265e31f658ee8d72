#include "app/players_game.h"

#include "shell/game_state.h"
#include "shell/world_scenery.h"

namespace {

// The random stream alone, so a change in how the game draws its numbers
// is made in one place.
shell::RandomState saveRandomStreams() { return shell::randomState(); }
void restoreRandomStreams(const shell::RandomState& saved) { shell::restoreRandomState(saved); }

// Each field of the player's game beside the global it keeps, listed once
// for both directions so a field cannot be saved and then forgotten.
template <typename Game, typename Copy>
void eachField(Game& game, Copy copy) {
    copy(game.level, currentLevel);
    copy(game.lives, lives);
    copy(game.score, score);
    copy(game.speedBonuses, speedBonuses);
    copy(game.speedBonusPoints, speedBonusPoints);
    copy(game.refillInterval, refillInterval);
    copy(game.refillLimit, refillLimit);
    copy(game.gameMode, gameMode);
    copy(game.baseMoveDuration, baseMoveDuration);
    copy(game.fpsSetting, fpsSetting);
    copy(game.levelsSinceBonusGame, levelsSinceBonusGame);
    copy(game.bonusGameToggle, bonusGameToggle);
    copy(game.lastLevelTime, lastLevelTime);
    copy(game.world, currentWorld);
    copy(game.levelInWorld, levelInWorld);
}

}  // namespace

PlayersGame savePlayersGame() {
    PlayersGame game;
    eachField(game, [](auto& field, const auto& global) { field = global; });
    game.random = saveRandomStreams();
    return game;
}

void restorePlayersGame(const PlayersGame& saved) {
    eachField(saved, [](const auto& field, auto& global) { global = field; });
    restoreRandomStreams(saved.random);
}

void putProgressInto(const PlayersGame& game, ProfileData& profile) {
    profile.score = game.score;
    profile.level = game.level;
    profile.lastLevelTime = game.lastLevelTime;
    profile.reserved = reservedFieldFor(game.gameMode);
    profile.speedBonuses = game.speedBonuses;
}
