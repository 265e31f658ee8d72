#pragma once
// The catch bonus game: for fifteen seconds symbols pop up on a grid and
// vanish again; the player catches those equal to the target.
#include <vector>

struct CatchSymbol {
    int column = 0;  // 1..gridSize
    int row = 0;
    float x = 0;  // top-left pixel of the cell
    float y = 0;
    int value = 0;  // 0..4
    int lifetime = 0;
    int born = 0;
    int alive = 1;
};

struct CatchGame {
    int gridSize = 5;
    int target = 0;
    std::vector<CatchSymbol> symbols;        // drawing and hit-test order
    std::vector<std::vector<int>> occupied;  // [column][row], 1..gridSize used
    int startTime = 0;
    int lastSpawn = 0;
    int hits = 0;
    int targetsSpawned = 0;
};

constexpr int catchTimeLimitMs = 15000;
constexpr int catchSpawnEveryMs = 50;

// Half the level, held within 5..12.
int catchGridSize(int level);
// 3000 ms less 10 a level, never below 400.
int catchLifetime(int level);
CatchGame newCatchGame(int level, int target, int now);

// At most one symbol each 50 ms, at a random cell; a spawn on an occupied
// cell is lost, and the wait starts again either way.
void catchSpawnStep(CatchGame& game, int level, int now);
// What one frame's pass caught, for sound and sparks.
struct CatchPassEvents {
    std::vector<CatchSymbol> caught;
};
// Expires and catches symbols; with the left button held over a live
// target, the target is caught. Spent symbols free their cells at once.
CatchPassEvents catchSymbolPass(CatchGame& game, int now, bool buttonHeld, int x, int y);

// The whole game as a modal loop; adds the bonus points to score.
void catchBonusGame();
// The game being played, for the state dump; null outside it.
const CatchGame* runningCatchGame();
