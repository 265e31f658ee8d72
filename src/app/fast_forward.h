#pragma once
// Fast forward: while the player holds F (a controller's Y) or has lit the
// fast-forward button at the bar's right end, every frame shown runs three
// frames of play. Each of them is a whole frame of game time, drawn and all,
// so a level plays out exactly as it would at normal speed, only sooner:
// every timer, score and time bonus counts game time.
//
// Here the button and whether fast forward is on, which the play frame
// shows; the extra frames themselves, which run the play frame, are in
// fast_forward_frames.h.

// Frames of play per frame shown while fast forward is on.
constexpr int fastForwardFrames = 3;

// True while play runs fast. The button stays lit until pressed again or
// the level is set up anew (a new level, a lost life); the key only while
// held. A demonstration runs at its own pace.
bool fastForwardOn();

// In the play frame, before the command bar: a press on the button toggles
// it and is spent, so the bar never reads it as a press on itself.
void handleFastForwardButton();
// The button lit while fast forward is on.
void drawFastForwardButton();

// The button back to unlit.
void resetFastForward();
