#pragma once
// Inside the platform layer only: every drawing call tells the display that
// the frame shows something, so that the display need not wait for an
// empty window's first flips (display.cpp).

namespace platform {

void noteDrawing();

}  // namespace platform
