#pragma once
// The extra frames of play that fast forward (fast_forward.h) runs after
// each frame shown, and the length of a frame they go by.

// Called by the main loop after each state's frame, with the frame number
// from before it: runs the extra frames of play while fast forward is on,
// each a frame of game time later, and none once play left the field or a
// screen of its own (a message, a report) ran meanwhile.
void runFastForwardFrames(int frameNumberBefore);

void resetFastForwardFrames();
