#include "platform/display.h"

#include <chrono>
#include <memory>
#include <thread>

#include "platform/background_jobs.h"
#include "platform/canvas/canvas.h"
#include "platform/clock.h"
#include "platform/drawing_note.h"
#include "platform/frame_counter.h"
#include "platform/frame_stats.h"
#include "platform/input.h"
#include "platform/pointer_visibility.h"
#include "platform/render_backend.h"
#include "platform/script.h"
#include "platform/start.h"

namespace platform {

namespace {

using PaceClock = std::chrono::steady_clock;

constexpr int kDepth = 32;
constexpr int kDefaultRefresh = 60;
constexpr int kIdleSleepMs = 16;
constexpr auto kPacedFrame =
    std::chrono::duration_cast<PaceClock::duration>(std::chrono::duration<double>(1.0 / 60.0));

std::unique_ptr<RenderBackend> backend;
int windowSystemCallDepth = 0;
// Destroyed before `backend` (made after it): an exit from inside a window
// system call leaves the window to the process's end instead of closing it.
struct LeaveBrokenWindowAlone {
    ~LeaveBrokenWindowAlone() {
        if (windowSystemCallDepth > 0) (void)backend.release();
    }
} leaveBrokenWindowAlone;
std::function<bool(int, int, bool)> modeFilter;
std::string windowTitle;
ScaleMode chosenScaleMode = ScaleMode::Sharp;
int frameNumber = 0;
int flips = 0;
// When the next paced flip is due; unset until the first paced flip.
PaceClock::time_point nextPacedFlip{};
int pacedFlips = 0;
// Flips that only show the empty window, before anything was drawn since
// the display opened (the level resets at start-up), are not paced and do
// not show the window yet: waiting would only hold back the first picture.
// A few at most, so that a loop that never draws is still held to the
// frame rate and gets its window.
constexpr int kUnpacedEmptyFlips = 3;
int emptyFlipsLeft = 0;
bool drawnSinceOpen = false;

std::unique_ptr<RenderBackend> makeBackend() {
    if (isHeadless()) return makeCanvasBackend(drawingEnabled());
    return makeWindowBackend();
}

// Sleeps until one frame after the previous paced flip. A loop that fell
// more than a frame behind starts counting afresh rather than flipping in
// a burst to catch up.
void paceToSixtyHertz() {
    PaceClock::time_point now = PaceClock::now();
    bool started = nextPacedFlip != PaceClock::time_point{};
    if (!started || now > nextPacedFlip + kPacedFrame) {
        nextPacedFlip = now + kPacedFrame;
        return;
    }
    if (now < nextPacedFlip) std::this_thread::sleep_until(nextPacedFlip);
    nextPacedFlip += kPacedFrame;
}

}  // namespace

RenderBackend* activeBackend() { return backend.get(); }

WindowSystemCall::WindowSystemCall() { ++windowSystemCallDepth; }
WindowSystemCall::~WindowSystemCall() { --windowSystemCallDepth; }

int nextFrameNumber() { return ++frameNumber; }

bool openDisplay(int width, int height, bool fullScreen) {
    if (modeFilter && !modeFilter(width, height, fullScreen)) return false;
    closeDisplay();
    std::unique_ptr<RenderBackend> candidate = makeBackend();
    if (!candidate || !candidate->open(width, height, fullScreen)) return false;
    backend = std::move(candidate);
    drawnSinceOpen = false;
    emptyFlipsLeft = kUnpacedEmptyFlips;
    if (!windowTitle.empty()) backend->setTitle(windowTitle.c_str());
    backend->setPointerVisible(!pointerHiddenByGame());
    return true;
}

void closeDisplay() {
    if (!backend) return;
    backend->close();
    backend.reset();
}

bool displayIsOpen() { return backend != nullptr; }
int displayWidth() { return backend ? backend->width() : 0; }
int displayHeight() { return backend ? backend->height() : 0; }
int displayDepth() { return kDepth; }
int displayRefresh() { return backend ? backend->refreshRate() : kDefaultRefresh; }

void setWindowTitle(const std::string& title) {
    windowTitle = title;
    if (backend) backend->setTitle(windowTitle.c_str());
}

bool setDisplayFullScreen(bool fullScreen) {
    return backend ? backend->setFullScreen(fullScreen) : true;
}

void setScaleMode(ScaleMode mode) { chosenScaleMode = mode; }
ScaleMode scaleMode() { return chosenScaleMode; }

// The script runs before presenting so that a screenshot taken by it shows
// exactly the picture about to appear.
void flip(int sync) {
    beginInputFrame();
    runScriptFrame(nextFrameNumber());
    ++flips;
    const bool emptyFlip = !drawnSinceOpen && emptyFlipsLeft > 0;
    if (emptyFlip) --emptyFlipsLeft;
    if (backend) backend->finishFrame();
    // The wait comes between composing and showing, so frames reach the
    // screen at even intervals however long each took to compose. A clock
    // held to steps is paced whatever the sync asked: its frames are its
    // time, and they must not run ahead of real ones.
    const bool paced = clockStepsPaced() || (sync == -1 && !clockIsStepped());
    if (paced && !emptyFlip) {
        ++pacedFlips;
        paceToSixtyHertz();
    }
    if (backend) {
        WindowSystemCall call;
        if (!emptyFlip) backend->showWindow();
        backend->present(sync == 1);
        if (!emptyFlip) noteFramePresented(backend->refreshRate());
    }
    // The first picture is out: work that could wait may start now.
    if (!emptyFlip) releaseLaterJobs();
    advanceClockOneStep();
    pumpEvents();
}

// A loop that waits without drawing still has to let a script move on and
// a stepped clock tick, or a scripted run waiting here would never end.
void idleWait() {
    beginInputFrame();
    if (clockIsStepped() || scriptActive()) {
        runScriptFrame(nextFrameNumber());
        advanceClockOneStep();
    }
    pumpEvents();
    if (!clockIsStepped()) sleepMs(kIdleSleepMs);
}

// A pending close request also ends the wait (left unread for the main
// loop), so the window can always be closed. The click that ends the wait
// is used up whole: the button, still held for a few frames, must not act
// again on the screen underneath.
void waitMouse() {
    flushInput();
    while (!mouseHitPending() && !closeRequestPending()) idleWait();
    flushInput();
}

int flipCount() { return flips; }
int pacedFlipCount() { return pacedFlips; }
void noteDrawing() { drawnSinceOpen = true; }

int scriptFrameNumber() { return frameNumber; }

void setDisplayModeFilter(std::function<bool(int width, int height, bool fullScreen)> accept) {
    modeFilter = std::move(accept);
}

}  // namespace platform
