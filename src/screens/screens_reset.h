#pragma once
// Every global of the screens back to its start value: an empty high-score
// table. (The language texts are game state, reset with the shell.)
void resetScreensLayer();
