#pragma once
// Inside the platform layer only: opening and closing the sound device.

namespace platform {

// Headless runs open no device; a failed open leaves the game silent.
void startAudio(bool headless);
void stopAudio();

}  // namespace platform
