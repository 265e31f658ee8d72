#pragma once
// Inside the platform layer only: flips and idle waits share one frame
// counter, so a script line runs at the same frame whichever loop reaches it.

namespace platform {

// Advances the shared counter and returns the new frame number.
int nextFrameNumber();

}  // namespace platform
