#pragma once
// When the title gives way to the high-score table: after eight seconds in
// which the player neither moved the pointer nor clicked nor pressed a key.

// Eight seconds of the player's silence.
constexpr int titleIdleAfterMs = 8000;

// What the player last did on the title, and when.
struct TitleIdle {
    int lastActivityMs = 0;
    int pointerX = 0;
    int pointerY = 0;
    int presses = 0;
};

// Counting starts again from now: the title was entered or came back from a
// sub-screen, where the player was busy.
void restartTitleIdle(TitleIdle& idle, int nowMs, int pointerX, int pointerY, int presses);
// Notes this frame's pointer and press count; true once the player has done
// nothing for titleIdleAfterMs.
bool titleIdleDue(TitleIdle& idle, int nowMs, int pointerX, int pointerY, int presses);
