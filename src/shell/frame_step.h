#pragma once
// The frame step: movement per frame scales with the time since the last
// frame, so the game runs at the same speed whatever the frame rate. Every
// screen that redraws the play scene calls this too, so time spent outside
// the play frame never ends up in one long step.
void stepFrameFactor();
