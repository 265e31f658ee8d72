/*
 * Decodes a whole Ogg Vorbis file into memory, taking the channel count and rate from the stream
 * and appending blocks until the decoder reports the end.
 */
#include "ogg_vorbis_reader.h"

#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace zaudio {

AudioBuffer readOggVorbisFile(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path + " is missing or not Ogg Vorbis");
    AudioBuffer buffer;
    const vorbis_info* info = ov_info(&file, -1);
    buffer.channels = info->channels;
    buffer.sampleRate = static_cast<int>(info->rate);
    int section = 0;
    for (;;) {
        float** planes = nullptr;
        long frames = ov_read_float(&file, &planes, 4096, &section);
        if (frames == OV_HOLE) continue;  // a gap in the stream is not fatal for measuring
        if (frames < 0) {
            // The decoder state is released by hand on this path too, because OggVorbis_File has
            // no destructor.
            ov_clear(&file);
            throw std::runtime_error(path + " has a corrupt Vorbis stream");
        }
        if (frames == 0) break;
        // The decoder returns one array per channel; AudioBuffer wants them interleaved frame by
        // frame.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < buffer.channels; ++c) buffer.samples.push_back(planes[c][i]);
    }
    ov_clear(&file);
    return buffer;
}

}  // namespace zaudio
