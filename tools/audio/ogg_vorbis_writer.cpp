/*
 * Encodes a buffer to an Ogg Vorbis file by driving libvorbis and libogg through one owning
 * object. The calls must run in order: construct the encoder, add the tags, write the headers,
 * then write the samples. Samples become blocks, blocks become packets and packets become pages,
 * which go straight to the open file. Any failure is thrown, and the destructors then release the
 * codec state and close the file.
 */
#include "ogg_vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace zaudio {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Owns the libvorbis/libogg state so every exit path clears it.
class VorbisEncoder {
public:
    // Each library object builds on the one before it, so the order of the calls is fixed.
    VorbisEncoder(const AudioBuffer& buffer, float quality) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, buffer.channels, buffer.sampleRate, quality) != 0) {
            // A constructor that throws never gets its destructor run, so the one object set up so
            // far is cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("vorbis encoder rejected the channel count, rate or quality");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 0x5A4F5256);  // fixed serial number keeps builds reproducible
    }
    // Clears in reverse order of setup, because the block refers to the dsp state and the dsp
    // state refers to info_.
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // A copy would share the library's allocations and free them a second time.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Must run before writeHeaders, which packs the comments into the second header packet.
    void addTitle(const std::string& title) {
        if (!title.empty()) vorbis_comment_add_tag(&comment_, "TITLE", title.c_str());
        vorbis_comment_add_tag(&comment_, "ENCODER", "zorvinks audio tools");
    }

    void writeHeaders(std::FILE* out) {
        ogg_packet header, commentPacket, codebook;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentPacket, &codebook);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentPacket);
        ogg_stream_packetin(&stream_, &codebook);
        // Flushing, unlike pageout, forces out partly filled pages, so the audio packets start on
        // a fresh page as Vorbis in Ogg requires.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) writePage(out, page);
    }

    void writeSamples(std::FILE* out, const AudioBuffer& buffer) {
        constexpr std::size_t kChunkFrames = 4096;
        const std::size_t frames = buffer.frameCount();
        const auto channels = static_cast<std::size_t>(buffer.channels);
        // Feeds the encoder in pieces to bound its working memory: 10000 frames go in as 4096,
        // 4096 and 1808.
        for (std::size_t first = 0; first < frames; first += kChunkFrames) {
            const std::size_t count = std::min(kChunkFrames, frames - first);
            // The encoder owns these per-channel arrays, so they are requested anew for each chunk
            // and filled by de-interleaving.
            float** planes = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i)
                for (std::size_t c = 0; c < channels; ++c) planes[c][i] = buffer.samples[(first + i) * channels + c];
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            drain(out);
        }
        vorbis_analysis_wrote(&dsp_, 0);  // end of stream
        // Telling the encoder that the input has ended releases the blocks it held back, and this
        // last drain writes them.
        drain(out);
    }

private:
    // Pulls out everything the encoder can deliver now. Each stage may yield nothing or several
    // results, hence the nested loops; whatever is incomplete stays in the library state until the
    // next call.
    void drain(std::FILE* out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) writePage(out, page);
            }
        }
    }

    static void writePage(std::FILE* out, const ogg_page& page) {
        if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out) != static_cast<std::size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out) != static_cast<std::size_t>(page.body_len))
            throw std::runtime_error("write error");
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

void writeOggVorbisFile(const std::string& path, const AudioBuffer& buffer, float quality, const std::string& title) {
    // Checked before the file is opened, so an empty sound does not truncate an existing file.
    if (buffer.frameCount() == 0) throw std::runtime_error("refusing to write an empty sound to " + path);
    FileHandle out(std::fopen(path.c_str(), "wb"));
    if (!out) throw std::runtime_error("cannot create " + path);
    VorbisEncoder encoder(buffer, quality);
    encoder.addTitle(title);
    encoder.writeHeaders(out.get());
    encoder.writeSamples(out.get(), buffer);
}

}  // namespace zaudio
