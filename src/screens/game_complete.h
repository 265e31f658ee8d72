#pragma once
// The end of the game and the end of the program.

// On return gameState is 3, gameCompleted is 1 and the profile is saved.
void runGameCompleteScreen();
// Fades out, saves, releases everything, closes the log and exits with 0.
[[noreturn]] void quitGame();
// Drops every asset, list and menu; only quitGame calls it.
void releaseResources();
