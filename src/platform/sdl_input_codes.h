#pragma once
// Inside the platform layer only: SDL's key, text and mouse-button codes
// turned into the game's own.
#include <SDL.h>

#include <string>

#include "platform/input.h"

namespace platform {

// Scancodes name physical keys, so the game's keys sit in the same place on
// every keyboard layout; typed text comes separately from SDL's text events.
Key keyFromScancode(SDL_Scancode code);

// The character a key types into the text queue (Backspace 8, Tab 9,
// Enter 13, Escape 27), or 0 for a key that types none.
char controlCharFor(Key key);

// Texts are one byte per character: whatever lies outside Latin-1 is
// dropped, as are broken UTF-8 sequences.
std::string utf8ToLatin1(const char* utf8);

// kMouseLeft, kMouseRight, kMouseMiddle, or 0 for any other button.
int mouseButtonFromSdl(Uint8 button);

}  // namespace platform
