#pragma once
// The two bonus games after every fifth completed level.

// Each runs the whole game as a modal loop and returns.
void memoryBonusGame();
void catchBonusGame();
