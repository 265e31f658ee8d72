// Writes a Song as a Standard MIDI File (format 1): a tempo track plus one track per instrument.
#pragma once

#include "song_model.h"

#include <string>

namespace zaudio {

// Throws std::runtime_error when the file cannot be written.
void writeMidiFile(const std::string& path, const Song& song);

}  // namespace zaudio
