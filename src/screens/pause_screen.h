#pragma once
// The pause screen over the frozen play field.

void buildPauseMenu();
// Leaves gameState 1 (continue) or 3 (back to the title) and sets pauseEndTime.
void runPauseScreen();
