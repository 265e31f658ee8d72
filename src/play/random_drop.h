#pragma once
// From level 6 on, a bonus now and then drops on a random floor cell during
// play, whether the player or a demonstration plays.

// Once a frame: decides whether a drop is due now and, if so, drops.
void tryRandomItemDrop();
// Drops a random bonus item on the field: decides where and which kind.
void randomItemDrop();
