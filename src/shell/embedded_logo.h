#pragma once
// The logo picture built into the program (a PNG), so the title can show it
// even when the gfx folder is missing. Empty when the build had no art.
#include <cstddef>

extern const unsigned char embeddedLogoPng[];
extern const std::size_t embeddedLogoPngSize;
