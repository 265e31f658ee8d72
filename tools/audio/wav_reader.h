// Reads RIFF/WAVE files as written by FluidSynth (16/24/32-bit integer PCM or 32-bit float).
#pragma once

#include "audio_buffer.h"

#include <string>

namespace zaudio {

// Throws std::runtime_error with a readable message when the file cannot be used.
AudioBuffer readWavFile(const std::string& path);

}  // namespace zaudio
