// Encodes an AudioBuffer to an Ogg Vorbis file with libvorbisenc (variable bit rate).
#pragma once

#include "audio_buffer.h"

#include <string>

namespace zaudio {

// quality: libvorbisenc VBR quality, -0.1 .. 1.0 (0.4 is about 128 kbit/s for stereo music).
// Throws std::runtime_error on failure.
void writeOggVorbisFile(const std::string& path, const AudioBuffer& buffer, float quality, const std::string& title);

}  // namespace zaudio
