#pragma once
// Inside the platform layer only: the game may hide the system pointer
// before any display exists, so the choice is kept and applied on opening.

namespace platform {

bool pointerHiddenByGame();

}  // namespace platform
