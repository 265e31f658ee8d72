#pragma once
// Sounds (non-looping, Ogg Vorbis) played on channels. Without an audio
// device the game runs silent, and a channel still counts as playing for
// the sound's length on the game clock.
#include <string>

#include "platform/types.h"

namespace platform {

SoundHandle loadSound(const std::string& path);
int soundLengthMs(const SoundHandle& sound);

ChannelHandle allocateChannel();
// Plays the sound on the channel, replacing whatever it played.
void playOnChannel(const ChannelHandle& channel, const SoundHandle& sound);
void stopChannel(const ChannelHandle& channel);
bool channelPlaying(const ChannelHandle& channel);
void setChannelVolume(const ChannelHandle& channel, float volume);
float channelVolume(const ChannelHandle& channel);

bool audioDeviceOpen();

}  // namespace platform
