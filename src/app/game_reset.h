#pragma once
// The whole game back to its start values, layer by layer from the bottom:
// what a test starts from. The platform keeps its display and clock; only
// its input and drawing state are reset.
void resetGameState();
