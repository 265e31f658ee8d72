/*
 * Loads a whole WAV file into memory and walks its chunks up to the first data chunk, whose
 * samples become floats in file order. The fmt chunk must come before it, because format, channel
 * count and bit depth decide how the data bytes are read. Other chunks are skipped, and reaching
 * the end without a data chunk throws.
 */
#include "wav_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zaudio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, so the result does not depend on the host's byte order. Widening each byte
// first keeps the shift by 24 out of signed int.
std::uint32_t readLe32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t readLe16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

float decodeSample(const unsigned char* p, std::uint16_t format, int bits) {
    if (format == kFormatFloat) {
        float value;
        std::uint32_t raw = readLe32(p);
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    switch (bits) {
        case 16: return static_cast<std::int16_t>(readLe16(p)) / 32768.0f;
        case 24: {
            // The three bytes fill the top of the word so that shifting back by 8 extends the
            // sign: 00 00 80 becomes 0x80000000, then -8388608, which scales to -1.0.
            std::int32_t v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) | (p[2] << 24)) >> 8;
            return static_cast<float>(v) / 8388608.0f;
        }
        case 32: return static_cast<float>(static_cast<std::int32_t>(readLe32(p))) / 2147483648.0f;
        default: throw std::runtime_error("unsupported bits per sample");
    }
}

}  // namespace

AudioBuffer readWavFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test comes first so that both comparisons stay inside the data.
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(path + " is not a RIFF/WAVE file");

    AudioBuffer buffer;
    std::uint16_t format = 0;
    int bits = 0;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= data.size()) {
        const unsigned char* chunk = data.data() + pos;
        std::uint32_t size = readLe32(chunk + 4);
        std::size_t bodyStart = pos + 8;
        // FluidSynth may leave the data size unset when it could not seek back; take what is there.
        std::size_t bodySize = std::min<std::size_t>(size, data.size() - bodyStart);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && bodySize >= 16) {
            const unsigned char* f = data.data() + bodyStart;
            format = readLe16(f);
            buffer.channels = readLe16(f + 2);
            buffer.sampleRate = static_cast<int>(readLe32(f + 4));
            bits = readLe16(f + 14);
            // Extensible files keep the real format code in the first two bytes of the sub-format
            // field at offset 24, hence the 26-byte minimum.
            if (format == kFormatExtensible && bodySize >= 26) format = readLe16(f + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) throw std::runtime_error(path + ": data chunk before fmt chunk");
            if (format != kFormatPcm && format != kFormatFloat) throw std::runtime_error(path + ": unsupported sample format");
            if (buffer.channels < 1) throw std::runtime_error(path + ": no channels");
            const int bytesPerSample = bits / 8;
            const std::size_t count = bodySize / static_cast<std::size_t>(bytesPerSample);
            // Drops an incomplete last frame: 7 samples in 2 channels leave 6.
            buffer.samples.resize(count - count % static_cast<std::size_t>(buffer.channels));
            const unsigned char* p = data.data() + bodyStart;
            for (std::size_t i = 0; i < buffer.samples.size(); ++i)
                buffer.samples[i] = decodeSample(p + i * static_cast<std::size_t>(bytesPerSample), format, bits);
            return buffer;
        }
        // Chunks are padded to an even length: a 5-byte body at 20 puts the next header at 26, not
        // 25.
        pos = bodyStart + bodySize + (bodySize & 1u);
    }
    throw std::runtime_error(path + ": no data chunk");
}

}  // namespace zaudio
