#pragma once
// Polled input. Everything arrives as events (from the window or from a
// script), so scripted runs and real play go through the same code.
#include <functional>
#include <string>

namespace platform {

enum MouseButton { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 3 };

enum class Key : int {
    None = 0,
    Escape, Enter, Space, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Minus, Equals, Period, Comma, Slash,
    Count
};
// "Escape", "enter", "a", "F5", "0", ... (case-insensitive); Key::None if unknown.
Key keyFromName(const std::string& name);
std::string keyName(Key key);

int pointerX();
int pointerY();
// Held: down now, or pressed since the frame began (a quick tap still
// counts for one frame), and not discarded by flushInput since its press.
bool mouseDown(int button);
// Clicks since last asked; asking clears them.
int mouseHit(int button);
// Where the pointer stood at the button's last press: a press the game acts
// on a frame later still means what was under the pointer when it was made.
int pressPointerX(int button);
int pressPointerY(int button);
// Key presses since last asked; asking clears them.
int keyHit(Key key);
bool keyDown(Key key);
// A game controller's buttons. A, B and Start act as the left and right
// mouse buttons and Escape, Y as the F key (fast forward while held); the
// d-pad and the left stick move the pointer; the game reads the shoulders
// itself.
enum class PadButton : int {
    A, B, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, Y,
    Count
};
// "a", "b", "start", "lshoulder", "rshoulder", "dup", "ddown", "dleft",
// "dright", "y" (case-insensitive); PadButton::Count if unknown.
PadButton padButtonFromName(const std::string& name);
// Presses of a controller button since last asked; asking clears them.
int padButtonHit(PadButton button);
// Every press of a mouse button, key or controller button so far; a screen
// that waits for the player compares it from frame to frame.
int pressesSoFar();
// Next typed character as a Latin-1 byte, 0 when none is waiting.
int nextTypedChar();
// Drops pending clicks, key presses and typed characters. A button or key
// still held reads as up until it is pressed again, so one press acts once.
void flushInput();
// Ends the one-frame hold of presses already released; flip() and
// idleWait() call it before the next frame's events arrive.
void beginInputFrame();
bool appSuspended();
// True once per close request (reading clears it).
bool closeRequested();
// Whether a click or a close request waits to be read, without reading it
// (waitMouse).
bool mouseHitPending();
bool closeRequestPending();

void movePointer(int x, int y);
void hidePointer();

// Reads pending window events. flip() does this; loops that wait without
// drawing call idleWait() (display.h), which also counts as a frame for
// scripts.
void pumpEvents();
// Alt+Enter and F11 ask for the other display mode, whatever screen shows;
// pumpEvents() then runs this (the game's own switch, which also keeps
// the choice). Neither key reaches the game as a key press.
void setFullScreenToggleHandler(std::function<void()> toggle);

// Event injection, used by the window backend, the script runner and tests.
void injectPointer(int x, int y);
void injectMouseButton(int button, bool down);
void injectKey(Key key, bool down);
void injectText(const std::string& latin1);
void injectSuspended(bool suspended);
void injectCloseRequest();
// A controller button, its left stick (each axis -32768..32767, as SDL
// reports it), and its removal, which lets go of whatever it held.
void injectPadButton(PadButton button, bool down);
void injectPadStick(int x, int y);
void injectPadRemoved();
// Moves the pointer by the stick and the d-pad for the game time passed
// since the last call; pumpEvents() does this once per frame.
void stepPadPointer();
void resetInput();

}  // namespace platform
