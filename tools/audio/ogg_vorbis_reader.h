// Decodes an Ogg Vorbis file completely with libvorbisfile (used by the content check).
#pragma once

#include "audio_buffer.h"

#include <string>

namespace zaudio {

// Throws std::runtime_error when the file is missing or not valid Ogg Vorbis.
AudioBuffer readOggVorbisFile(const std::string& path);

}  // namespace zaudio
