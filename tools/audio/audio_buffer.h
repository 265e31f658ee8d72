// A block of interleaved floating-point samples, the common currency of the audio tools.
#pragma once

#include <cstddef>
#include <vector>

namespace zaudio {

struct AudioBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved, nominal range -1..1

    std::size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double durationSeconds() const { return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
};

}  // namespace zaudio
