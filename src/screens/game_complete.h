#pragma once
// The end of the game and the end of the program.
#include <functional>

// On return gameState is 3, gameCompleted is 1 and the profile is saved.
void runGameCompleteScreen();
// Fades out, saves, releases everything, closes the log and exits with 0.
[[noreturn]] void quitGame();
// A close request off the play screen, or a stop signal: the game ends at
// once, without the fade, keeping what the pause menu would keep, and what
// the layers above have not saved yet (setKeptOnQuit).
[[noreturn]] void quitOnRequest();
// The work a higher layer keeps when the game ends on a request (the
// editor's level not saved); given at start-up.
void setKeptOnQuit(std::function<void()> keep);
// Drops every asset, list and menu; only quitGame calls it.
void releaseResources();
