#pragma once
// Drawing shared by every screen: text with an optional dark outline, and the
// torch overlay of dark levels.
#include <string>

// centred = 1 ignores x and centres the text on the display (at the current
// scale); outlined = 1 draws a dark rim first and leaves colour and alpha as
// they were.
void drawText(const std::string& text, float x, float y, int centred, int outlined);

// Everything black but a disc around the pointer. n has no effect.
void drawDarkness(int n = 0);
