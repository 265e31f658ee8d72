// Sounds are decoded whole at load time and played from memory through
// SDL_mixer. Without a device every call still works and a channel keeps
// "playing" for the sound's length on the game clock, so headless and
// silent runs take the same decisions as audible ones.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/file.h"

namespace platform {

// 16-bit signed little-endian PCM as decoded; `mixed` is the same sound in
// the device's format, made as soon as a device exists.
struct Sound {
    std::vector<std::uint8_t> decoded;
    int rate = 0;
    int channels = 0;
    int lengthMs = 0;
    std::vector<std::uint8_t> mixed;
    Mix_Chunk* chunk = nullptr;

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
};

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceChunkSamples = 1024;
constexpr int kBytesPerSample = 2;

bool deviceOpen = false;
bool audioSubsystemStarted = false;
int channelsAllocated = 0;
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

// Converts the decoded PCM to the device format once, then keeps only the
// converted copy: music is large and two copies would double its memory.
bool prepareChunk(Sound& sound) {
    if (sound.chunk) return true;
    if (!deviceOpen || sound.decoded.empty()) return false;
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    if (Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0) return false;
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

// Reads every sample of the first stream layout; a later chained stream
// with another layout, or damage, ends the sound where it is.
bool decodeVorbis(const std::string& path, Sound& sound) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        ov_clear(&file);
        return false;
    }
    sound.rate = static_cast<int>(info->rate);
    sound.channels = info->channels;
    char buffer[16384];
    int section = 0;
    int holes = 0;
    for (;;) {
        long got = ov_read(&file, buffer, sizeof(buffer), 0, kBytesPerSample, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE && ++holes < 64) continue;
        if (got < 0) break;
        vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != sound.channels || now->rate != sound.rate) break;
        sound.decoded.insert(sound.decoded.end(), buffer, buffer + got);
    }
    ov_clear(&file);
    std::size_t frames = sound.decoded.size() / (kBytesPerSample * sound.channels);
    sound.lengthMs = static_cast<int>(frames * 1000 / static_cast<std::size_t>(sound.rate));
    return !sound.decoded.empty();
}

bool validChannel(const ChannelHandle& channel) { return channel != nullptr; }

}  // namespace

Sound::Sound() { liveSounds().insert(this); }

Sound::~Sound() {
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
}

void stopAudio() {
    if (deviceOpen) {
        Mix_HaltChannel(-1);
        for (Sound* sound : liveSounds()) releaseChunk(*sound);
        Mix_CloseAudio();
        deviceOpen = false;
    }
    if (audioSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystemStarted = false;
}

bool audioDeviceOpen() { return deviceOpen; }

SoundHandle loadSound(const std::string& path) {
    auto sound = std::make_shared<Sound>();
    if (!decodeVorbis(resolvePath(path), *sound)) return nullptr;
    prepareChunk(*sound);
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
    channel->current = sound;
    channel->startMs = millisecs();
    if (!deviceOpen || !prepareChunk(*sound)) return;
    Mix_Volume(channel->index, static_cast<int>(std::lround(channel->volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel->index, sound->chunk, 0);
}

void stopChannel(const ChannelHandle& channel) {
    if (!validChannel(channel)) return;
    channel->current.reset();
    if (deviceOpen) Mix_HaltChannel(channel->index);
}

bool channelPlaying(const ChannelHandle& channel) {
    if (!validChannel(channel) || !channel->current) return false;
    if (deviceOpen && channel->current->chunk) return Mix_Playing(channel->index) != 0;
    return millisecs() - channel->startMs < channel->current->lengthMs;
}

void setChannelVolume(const ChannelHandle& channel, float volume) {
    if (!validChannel(channel)) return;
    channel->volume = std::clamp(volume, 0.0f, 1.0f);
    if (deviceOpen)
        Mix_Volume(channel->index, static_cast<int>(std::lround(channel->volume * MIX_MAX_VOLUME)));
}

float channelVolume(const ChannelHandle& channel) {
    return validChannel(channel) ? channel->volume : 0.0f;
}

}  // namespace platform
