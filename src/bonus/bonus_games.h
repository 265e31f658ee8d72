#pragma once
// The two bonus games after every fifth completed level, and the random item
// drop during play.

// Each runs the whole game as a modal loop and returns.
void memoryBonusGame();
void catchBonusGame();
// Drops a random bonus item on the field.
void randomItemDrop();
