#pragma once
// Asking the game to end: a close request from the window, or a stop signal
// from the session (SIGTERM at logout, SIGINT, SIGHUP). During play the
// first close request only opens the pause menu; a second one, one on any
// other screen, or a signal ends the game in order, through the handler
// the game gives, and never waits for the player.
#include <functional>

namespace platform {

// The game's orderly end (saves, then exits); it does not return.
void setStopHandler(std::function<void()> stop);
// True while a close request should only open the pause menu.
void setCloseOnlyPauses(std::function<bool()> rule);
// Catches the stop signals; they are acted on at the next pumpEvents().
void catchStopSignals();
// pumpEvents() calls this: a stop signal received ends the game.
void actOnStopSignals();
// A close request that is not to open the pause menu. False when the
// game gave no stop handler (then the request waits to be read).
bool stopForCloseRequest();
// Whether the rule says a close request only pauses now.
bool closeOnlyPauses();
void resetStopRequests();

}  // namespace platform
