#pragma once
// The parts of the profile screen that are checked on their own.
#include <string>

constexpr int typingOff = 0;
constexpr int typingOn = 1;
constexpr int typingDone = 2;  // Enter was pressed: the name is complete

// One typed character of a new name: Enter finishes it, Backspace takes the
// last letter off, and a letter past the limit or outside the allowed set
// is refused with the other click. Letters come out upper-case.
void typeNameChar(int c, int& typing, std::string& typed);
// Every character and Enter or Backspace press waiting this frame.
void takeTypedKeys(int& typing, std::string& typed);
// The name being typed, with its ">" cursor, on a dark strip.
void drawNameEntry(const std::string& text, int x, int y);
