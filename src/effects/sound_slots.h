#pragma once
// Sound effects through a pool of slots, and the music channel.
#include "platform/types.h"

// Music kinds of playMusic.
constexpr int musicTitle = 0;
constexpr int musicWorld = 1;

// Replaces the slot pool with count fresh slots.
void initSoundSlots(int count);
// Volume of one slot, or of every slot when slot is -1.
void setSoundSlotVolume(float volume, int slot);
// On the first idle slot; dropped when all are busy.
void playSound(const platform::SoundHandle& sound);
// Sets the music volume, then starts the music of that kind on musicChannel.
void playMusic(int kind);
