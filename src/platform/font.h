#pragma once
// Image fonts rasterised from a TrueType file. Texts are one byte per
// character; bytes 128-255 are Latin-1.
#include <string>

#include "platform/types.h"

namespace platform {

// Empty handle when the file cannot be read; the current font stays.
FontHandle loadFont(const std::string& path, int pixelSize, bool smooth = true);
// Starts rasterising a font on a worker; the loadFont with the same path,
// size and smoothing takes the result instead of doing the work itself.
void prefetchFont(const std::string& path, int pixelSize, bool smooth = true);
// An empty handle selects the built-in fallback font.
void setFont(const FontHandle& font);
FontHandle currentFont();

int textWidth(const std::string& text);  // unscaled pixels, current font
int textHeight();
// Drawn with the current colour, alpha, scale and rotation; (x, y) is the
// top-left corner of the text.
void drawString(const std::string& text, float x, float y);

}  // namespace platform
