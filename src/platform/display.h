#pragma once
// The display: a logical screen of 640 x 480 (or 800 x 600) that the window
// shows letterboxed at the largest whole scale that fits, or smoothly
// scaled when the player asks for it. The window can be resized and
// maximised; the game only ever sees logical pixels.
#include <functional>
#include <string>

#include "platform/window_fit.h"

namespace platform {

bool openDisplay(int width, int height, bool fullScreen);
void closeDisplay();
bool displayIsOpen();
int displayWidth();
int displayHeight();
int displayDepth();
int displayRefresh();
void setWindowTitle(const std::string& title);

// Switches the open window between windowed and full screen without
// closing it, so nothing drawn or loaded is lost. False when the window
// system refused; no display counts as done.
bool setDisplayFullScreen(bool fullScreen);

// Sharp (whole factors) unless the player chose smooth scaling. Kept
// across displays; takes effect at the next frame shown.
void setScaleMode(ScaleMode mode);
ScaleMode scaleMode();

// Shows the back buffer. sync -1: paced by the platform at 60 Hz (sleeps,
// never spins); 0: at once; 1: wait for the vertical blank.
// Also runs the script commands due at this frame and reads window events.
void flip(int sync);
// A frame without drawing, for loops that wait: reads window events and,
// when a script runs or the clock is stepped, counts as a frame for them.
void idleWait();
// Waits for any mouse click and uses it up whole, with anything else pending.
void waitMouse();
// Number of flips so far.
int flipCount();
// Flips that waited for their turn at 60 Hz.
int pacedFlipCount();
// The frame number the script runner was last given (flips and idle waits),
// so a test can schedule script commands a few frames ahead.
int scriptFrameNumber();

// Tests: a display that refuses the modes for which accept() is false.
void setDisplayModeFilter(std::function<bool(int width, int height, bool fullScreen)> accept);

}  // namespace platform
