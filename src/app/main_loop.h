#pragma once
// The main loop: a small state machine on gameState. The title, pause and
// end screens run their own loops and come back here; play is driven frame
// by frame.

[[noreturn]] void runMainLoop();

// One pass: the handler of gameState, then the suspend and close checks,
// then the flip that paces the loop.
void runMainLoopPass();
void runStateHandler();

// The handlers of stateTitle, statePause and stateEndOfGame.
void runTitleState();
void runPauseState();
void runEndOfGameState();

// A minimised window or a close request always leads to the pause menu,
// never straight out of the game.
void pauseIfSuspendedOrClosing();
