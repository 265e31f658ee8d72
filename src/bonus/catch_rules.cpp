/*
 * Rules of the catch game, free of drawing and sound; the time is passed in. Spawning marks a cell
 * occupied and the symbol pass frees it, so a cell holds at most one symbol.
 */
#include <algorithm>

#include "bonus/bonus_screen.h"
#include "bonus/catch_game.h"
#include "play/play_random.h"

// Level 15 gives 7; from level 24 on it stays at 12.
int catchGridSize(int level) { return std::clamp(level / 2, 5, 12); }

int catchLifetime(int level) { return std::max(400, 3000 - level * 10); }

CatchGame newCatchGame(int level, int target, int now) {
    CatchGame game;
    game.gridSize = catchGridSize(level);
    game.target = target;
    game.startTime = now;
    // One extra row and column let the 1-based positions index directly.
    game.occupied.assign(game.gridSize + 1, std::vector<int>(game.gridSize + 1, 0));
    return game;
}

void catchSpawnStep(CatchGame& game, int level, int now) {
    if (now <= game.lastSpawn + catchSpawnEveryMs) return;
    game.lastSpawn = now;
    const int column = randomInt(1, game.gridSize);
    const int row = randomInt(1, game.gridSize);
    if (game.occupied[column][row] != 0) return;
    game.occupied[column][row] = 1;
    CatchSymbol symbol;
    symbol.column = column;
    symbol.row = row;
    symbol.x = bonusCellLeft(game.gridSize, column);
    symbol.y = bonusCellTop(row);
    symbol.value = randomInt(0, 4);
    symbol.lifetime = catchLifetime(level);
    symbol.born = now;
    if (symbol.value == game.target) game.targetsSpawned += 1;
    game.symbols.push_back(symbol);
}

CatchPassEvents catchSymbolPass(CatchGame& game, int now, bool buttonHeld, int x, int y) {
    CatchPassEvents events;
    for (CatchSymbol& symbol : game.symbols) {
        // Expiry is checked first, so a symbol whose time is up can no longer be caught in the
        // same pass.
        if (now > symbol.born + symbol.lifetime) symbol.alive = 0;
        if (buttonHeld && pointerInside(symbol.x, symbol.y, x, y) && symbol.value == game.target &&
            symbol.alive == 1) {
            game.hits += 1;
            symbol.alive = 0;
            events.caught.push_back(symbol);
        }
        if (symbol.alive == 0) game.occupied[symbol.column][symbol.row] = 0;
    }
    // Erasing waits until the loop is done, since removing elements inside it would invalidate the
    // iteration.
    std::erase_if(game.symbols, [](const CatchSymbol& symbol) { return symbol.alive == 0; });
    return events;
}
