// Short sounds are decoded whole, by a worker soon after load time (playing
// one waits for it), and played from memory through SDL_mixer. Long ones (music) are only measured
// at load time and decoded from their file while they play, a little ahead of the mixer, so
// start-up stays quick and minutes of music never sit in memory. Without a
// device every call still works and a channel keeps "playing" for the
// sound's length on the game clock, so headless and silent runs take the
// same decisions as audible ones.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/audio_device.h"
#include "platform/background_jobs.h"
#include "platform/clock.h"
#include "platform/file.h"

namespace platform {

// A streamed sound being played: its own decoder and the conversion to the
// device format. Only the audio thread touches it while it plays; the game
// thread reads `ended`.
struct Stream {
    OggVorbis_File file{};
    bool fileOpen = false;
    SDL_AudioStream* convert = nullptr;
    int rate = 0;
    int channels = 0;
    bool flushed = false;
    int holes = 0;
    std::atomic<bool> ended{false};

    Stream() = default;
    ~Stream() {
        if (convert) SDL_FreeAudioStream(convert);
        if (fileOpen) ov_clear(&file);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
};

// Decoded sounds hold 16-bit signed little-endian PCM as decoded; `mixed`
// is the same sound in the device's format, made as soon as a device
// exists. Streamed sounds hold only their file and layout.
struct Sound {
    bool streamed = false;
    std::string path;
    std::vector<std::uint8_t> decoded;
    int rate = 0;
    int channels = 0;
    int lengthMs = 0;
    std::vector<std::uint8_t> mixed;
    Mix_Chunk* chunk = nullptr;
    // Set while a worker still decodes the samples (not the length, which
    // is known at load); only the game's thread touches it.
    std::shared_ptr<BackgroundJob> decodePending;

    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
};

struct Channel {
    int index = 0;
    float volume = 1.0f;
    SoundHandle current;
    int startMs = 0;
    // Shared with the mixer's effect while a streamed sound plays.
    std::shared_ptr<Stream> stream;
};

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceChunkSamples = 1024;
constexpr int kBytesPerSample = 2;
// Longer sounds are streamed: music and the result jingles, which play one
// at a time; effects are all short, overlap, and must start at once. A
// decoded second at 44.1 kHz stereo takes 172 KiB.
constexpr long long kStreamLongerThanMs = 2000;
constexpr int kMaxHoles = 64;

bool deviceOpen = false;
bool audioSubsystemStarted = false;
int channelsAllocated = 0;
// A short run of silence the mixer loops on a channel that streams; the
// stream's effect replaces its samples with the music.
std::vector<std::uint8_t> silence;
Mix_Chunk* silentChunk = nullptr;

// Live sounds, so closing the device can drop their chunks first. Never
// destroyed: sounds held by globals may die after this file's statics.
std::unordered_set<Sound*>& liveSounds() {
    static auto* sounds = new std::unordered_set<Sound*>;
    return *sounds;
}

void releaseChunk(Sound& sound) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
    sound.chunk = nullptr;
    sound.mixed.clear();
    sound.mixed.shrink_to_fit();
}

bool deviceSpec(int& rate, Uint16& format, int& channels) {
    return Mix_QuerySpec(&rate, &format, &channels) != 0;
}

// Converts the decoded PCM to the device format once, then keeps only the
// converted copy, so a sound never stays in memory twice.
bool prepareChunk(Sound& sound) {
    if (sound.chunk) return true;
    if (!deviceOpen || sound.decoded.empty()) return false;
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    if (!deviceSpec(deviceRate, deviceFormat, deviceChannels)) return false;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, static_cast<Uint8>(sound.channels), sound.rate,
                          deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate) < 0)
        return false;
    cvt.len = static_cast<int>(sound.decoded.size());
    sound.mixed.assign(static_cast<std::size_t>(cvt.len) * std::max(cvt.len_mult, 1), 0);
    std::copy(sound.decoded.begin(), sound.decoded.end(), sound.mixed.begin());
    cvt.buf = sound.mixed.data();
    int convertedLength = cvt.len;
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) != 0) {
            sound.mixed.clear();
            return false;
        }
        convertedLength = cvt.len_cvt;
    }
    sound.mixed.resize(static_cast<std::size_t>(convertedLength));
    sound.chunk = Mix_QuickLoad_RAW(sound.mixed.data(), static_cast<Uint32>(sound.mixed.size()));
    if (!sound.chunk) return false;
    sound.decoded.clear();
    sound.decoded.shrink_to_fit();
    return true;
}

bool usableLayout(const vorbis_info* info) {
    return info && info->channels >= 1 && info->channels <= 2 && info->rate > 0;
}

// Samples per channel up to the first link whose layout differs from the
// first one's, as far as decoding will go; -1 when the file cannot tell
// (not seekable or damaged), which leaves it to be decoded whole.
long long playableFrames(OggVorbis_File& file, int rate, int channels) {
    long long total = 0;
    long links = ov_streams(&file);
    for (long link = 0; link < links; ++link) {
        vorbis_info* info = ov_info(&file, static_cast<int>(link));
        if (!info || info->channels != channels || info->rate != rate) break;
        ogg_int64_t frames = ov_pcm_total(&file, static_cast<int>(link));
        if (frames < 0) return -1;
        total += frames;
    }
    return total;
}

// Reads every sample of the first stream layout; a later chained stream
// with another layout, or damage, ends the sound where it is.
bool decodeWhole(OggVorbis_File& file, Sound& sound) {
    char buffer[16384];
    int section = 0;
    int holes = 0;
    for (;;) {
        long got = ov_read(&file, buffer, sizeof(buffer), 0, kBytesPerSample, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE && ++holes < kMaxHoles) continue;
        if (got < 0) break;
        vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != sound.channels || now->rate != sound.rate) break;
        sound.decoded.insert(sound.decoded.end(), buffer, buffer + got);
    }
    return !sound.decoded.empty();
}

int decodedLengthMs(const Sound& sound) {
    std::size_t frames = sound.decoded.size() / (kBytesPerSample * sound.channels);
    return static_cast<int>(frames * 1000 / static_cast<std::size_t>(sound.rate));
}

// Waits for (or does) the pending decode, so the samples are there.
void awaitSamples(Sound& sound) {
    if (!sound.decodePending) return;
    sound.decodePending->finish();
    sound.decodePending.reset();
}

// The samples of a short sound, on a worker; writes nothing but them and
// their device copy.
void decodeSamples(const std::string& path, Sound& sound) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return;
    decodeWhole(file, sound);
    ov_clear(&file);
    prepareChunk(sound);
}

// Long sounds only have their length measured; short ones are decoded, on
// a worker when their length is known from the file's header.
bool loadVorbis(const std::string& path, Sound& sound) {
    OggVorbis_File file;
    if (!isRegularFileAt(path) || ov_fopen(path.c_str(), &file) != 0) return false;
    vorbis_info* info = ov_info(&file, -1);
    if (!usableLayout(info)) {
        ov_clear(&file);
        return false;
    }
    sound.rate = static_cast<int>(info->rate);
    sound.channels = info->channels;
    long long frames = playableFrames(file, sound.rate, sound.channels);
    bool ok = false;
    if (frames * 1000 / sound.rate > kStreamLongerThanMs) {
        sound.streamed = true;
        sound.path = path;
        sound.lengthMs = static_cast<int>(frames * 1000 / sound.rate);
        ok = true;
    } else if (frames > 0) {
        sound.path = path;
        sound.lengthMs = static_cast<int>(frames * 1000 / sound.rate);
        ok = true;
    } else {
        // The file cannot tell its length: decode it here to learn it.
        ok = decodeWhole(file, sound);
        sound.lengthMs = decodedLengthMs(sound);
    }
    ov_clear(&file);
    return ok;
}

std::shared_ptr<Stream> openStream(const Sound& sound) {
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    if (!deviceSpec(deviceRate, deviceFormat, deviceChannels)) return nullptr;
    auto stream = std::make_shared<Stream>();
    if (ov_fopen(sound.path.c_str(), &stream->file) != 0) return nullptr;
    stream->fileOpen = true;
    stream->rate = sound.rate;
    stream->channels = sound.channels;
    stream->convert =
        SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(sound.channels), sound.rate,
                           deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate);
    return stream->convert ? stream : nullptr;
}

// Decodes until `wanted` converted bytes are ready or the sound is over.
void decodeAhead(Stream& stream, int wanted) {
    char buffer[8192];
    while (!stream.flushed && SDL_AudioStreamAvailable(stream.convert) < wanted) {
        int section = 0;
        long got = ov_read(&stream.file, buffer, sizeof(buffer), 0, kBytesPerSample, 1, &section);
        if (got == OV_HOLE && ++stream.holes < kMaxHoles) continue;
        vorbis_info* now = got > 0 ? ov_info(&stream.file, section) : nullptr;
        if (got <= 0 || !now || now->channels != stream.channels || now->rate != stream.rate ||
            SDL_AudioStreamPut(stream.convert, buffer, static_cast<int>(got)) != 0) {
            SDL_AudioStreamFlush(stream.convert);
            stream.flushed = true;
        }
    }
}

// The mixer's effect on a streaming channel, on the audio thread: the
// looped silence becomes the next piece of the sound.
void streamEffect(int, void* samples, int length, void* data) {
    Stream& stream = **static_cast<std::shared_ptr<Stream>*>(data);
    auto* out = static_cast<std::uint8_t*>(samples);
    int filled = 0;
    if (!stream.ended) {
        decodeAhead(stream, length);
        filled = std::max(0, SDL_AudioStreamGet(stream.convert, out, length));
        if (filled < length && stream.flushed) stream.ended = true;
    }
    std::memset(out + filled, 0, static_cast<std::size_t>(length - filled));
}

void streamDone(int, void* data) { delete static_cast<std::shared_ptr<Stream>*>(data); }

void startStream(Channel& channel, const Sound& sound) {
    std::shared_ptr<Stream> stream = openStream(sound);
    if (!stream || !silentChunk) return;
    // The effect holds its own reference; the mixer drops it when the
    // channel is halted or the device closes.
    auto* held = new std::shared_ptr<Stream>(stream);
    if (Mix_RegisterEffect(channel.index, streamEffect, streamDone, held) == 0) {
        delete held;
        return;
    }
    if (Mix_PlayChannel(channel.index, silentChunk, -1) < 0) {
        Mix_UnregisterAllEffects(channel.index);
        return;
    }
    channel.stream = stream;
}

bool validChannel(const ChannelHandle& channel) { return channel != nullptr; }

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

Sound::Sound() { liveSounds().insert(this); }

Sound::~Sound() {
    if (decodePending) decodePending->cancel();
    liveSounds().erase(this);
    releaseChunk(*this);
}

void startAudio(bool headless) {
    if (headless || deviceOpen) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    audioSubsystemStarted = true;
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceChunkSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystemStarted = false;
        return;
    }
    deviceOpen = true;
    Mix_AllocateChannels(std::max(channelsAllocated, 1));
    silence.assign(16384, 0);
    silentChunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
}

void stopAudio() {
    if (deviceOpen) {
        Mix_HaltChannel(-1);
        for (Sound* sound : liveSounds()) releaseChunk(*sound);
        if (silentChunk) Mix_FreeChunk(silentChunk);
        silentChunk = nullptr;
        Mix_CloseAudio();
        deviceOpen = false;
    }
    if (audioSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystemStarted = false;
}

bool audioDeviceOpen() { return deviceOpen; }

SoundHandle loadSound(const std::string& path) {
    auto sound = std::make_shared<Sound>();
    if (!loadVorbis(resolvePath(path), *sound)) return nullptr;
    if (sound->streamed) return sound;
    if (sound->decoded.empty()) {
        Sound* raw = sound.get();
        std::string file = sound->path;
        sound->decodePending =
            runInBackground([raw, file] { decodeSamples(file, *raw); }, JobUrgency::Later);
    } else {
        prepareChunk(*sound);
    }
    return sound;
}

int soundLengthMs(const SoundHandle& sound) { return sound ? sound->lengthMs : 0; }

ChannelHandle allocateChannel() {
    auto channel = std::make_shared<Channel>();
    channel->index = channelsAllocated++;
    if (deviceOpen) Mix_AllocateChannels(channelsAllocated);
    return channel;
}

void playOnChannel(const ChannelHandle& channel, const SoundHandle& sound) {
    if (!validChannel(channel) || !sound) return;
    awaitSamples(*sound);
    channel->current = sound;
    channel->startMs = millisecs();
    if (!deviceOpen) return;
    // Halting first also ends a stream the channel was playing; an idle
    // channel may still hold the effect of a stream that never started.
    Mix_HaltChannel(channel->index);
    Mix_UnregisterAllEffects(channel->index);
    channel->stream.reset();
    Mix_Volume(channel->index, mixerVolume(channel->volume));
    if (sound->streamed) {
        startStream(*channel, *sound);
    } else if (prepareChunk(*sound)) {
        Mix_PlayChannel(channel->index, sound->chunk, 0);
    }
}

void stopChannel(const ChannelHandle& channel) {
    if (!validChannel(channel)) return;
    channel->current.reset();
    channel->stream.reset();
    if (deviceOpen) Mix_HaltChannel(channel->index);
}

bool channelPlaying(const ChannelHandle& channel) {
    if (!validChannel(channel) || !channel->current) return false;
    if (deviceOpen && channel->stream) {
        if (channel->stream->ended || !Mix_Playing(channel->index)) {
            // Over: stop looping silence.
            Mix_HaltChannel(channel->index);
            channel->stream.reset();
            channel->current.reset();
            return false;
        }
        return true;
    }
    if (deviceOpen && channel->current->chunk) return Mix_Playing(channel->index) != 0;
    return millisecs() - channel->startMs < channel->current->lengthMs;
}

void setChannelVolume(const ChannelHandle& channel, float volume) {
    if (!validChannel(channel)) return;
    channel->volume = std::clamp(volume, 0.0f, 1.0f);
    if (deviceOpen) Mix_Volume(channel->index, mixerVolume(channel->volume));
}

float channelVolume(const ChannelHandle& channel) {
    return validChannel(channel) ? channel->volume : 0.0f;
}

}  // namespace platform
