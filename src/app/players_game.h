#pragma once
// What a demonstration must hand back untouched: the player's lives, score,
// bonuses, level and world, settings that change the rules, and the random
// stream.
#include "screens/profile_file.h"
#include "shell/random.h"

struct PlayersGame {
    int level = 0;
    int lives = 0;
    int score = 0;
    int speedBonuses = 0;
    int speedBonusPoints = 0;
    int refillInterval = 0;
    int refillLimit = 0;
    int gameMode = 0;
    int baseMoveDuration = 0;
    float fpsSetting = 0;
    int levelsSinceBonusGame = 0;
    int bonusGameToggle = 0;
    int lastLevelTime = 0;
    int world = 0;  // whose scenery shows, and how far into it the player is
    int levelInWorld = 0;
    shell::RandomState random;
};

PlayersGame savePlayersGame();
void restorePlayersGame(const PlayersGame& saved);
// The fields of a profile that are the player's game, from one set aside.
void putProgressInto(const PlayersGame& game, ProfileData& profile);
