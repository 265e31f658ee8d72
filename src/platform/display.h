#pragma once
// The display: a logical screen of 640 x 480 (or 800 x 600) that the window
// shows at the largest integer scale fitting the desktop, letterboxed in
// full screen. The game only ever sees logical pixels.
#include <functional>
#include <string>

namespace platform {

bool openDisplay(int width, int height, bool fullScreen);
void closeDisplay();
bool displayIsOpen();
int displayWidth();
int displayHeight();
int displayDepth();
int displayRefresh();
void setWindowTitle(const std::string& title);

// Shows the back buffer. sync -1: paced by the platform at 60 Hz (sleeps,
// never spins); 0: at once; 1: wait for the vertical blank.
// Also runs the script commands due at this frame and reads window events.
void flip(int sync);
// Number of flips so far.
int flipCount();
// The frame number the script runner was last given (flips and idle waits),
// so a test can schedule script commands a few frames ahead.
int scriptFrameNumber();

// Tests: a display that refuses the modes for which accept() is false.
void setDisplayModeFilter(std::function<bool(int width, int height, bool fullScreen)> accept);

}  // namespace platform
