#include "platform/stop_requests.h"

#include <SDL.h>
#include <signal.h>

#include <cstdlib>

namespace platform {

namespace {

volatile sig_atomic_t stopSignalled = 0;
std::function<void()> stopHandler;
std::function<bool()> onlyPausesRule;
bool stopping = false;

// Only a flag: everything else waits for the main thread, which saves.
extern "C" void noteStopSignal(int) { stopSignalled = 1; }

// Saving calls nothing that pumps events, but a handler that did must not
// start the end a second time.
void stopOnce() {
    if (stopping) return;
    stopping = true;
    if (stopHandler) stopHandler();
    std::exit(0);
}

}  // namespace

void setStopHandler(std::function<void()> stop) { stopHandler = std::move(stop); }

void setCloseOnlyPauses(std::function<bool()> rule) { onlyPausesRule = std::move(rule); }

void catchStopSignals() {
    // SDL would turn SIGINT and SIGTERM into a close request, which during
    // play only pauses; and one click on the close button of the last
    // window would arrive twice (the window's close, then SDL's quit).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void actOnStopSignals() {
    if (stopSignalled != 0) stopOnce();
}

bool stopForCloseRequest() {
    if (!stopHandler) return false;
    stopOnce();
    return true;
}

bool closeOnlyPauses() { return !onlyPausesRule || onlyPausesRule(); }

void resetStopRequests() {
    stopSignalled = 0;
    stopHandler = nullptr;
    onlyPausesRule = nullptr;
    stopping = false;
}

}  // namespace platform
