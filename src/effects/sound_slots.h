#pragma once
// Sound effects through a pool of interchangeable slots, and the music
// channel. Nothing loops: music stops at the end of its file and the screen
// loops start it again when they see musicChannel idle.
#include <vector>

#include "platform/types.h"

// Music kinds of playMusic.
constexpr int musicTitle = 0;     // titleSong
constexpr int musicWorld = 1;     // worldMusic of the current world
constexpr int musicNone = 2;      // only the volume is set
constexpr int musicFailed = 3;    // sndFailedLevel
constexpr int musicApplause = 4;  // sndApplause
constexpr int musicGameOver = 5;  // sndGameOver

// One sound slot.
class tsnd {
public:
    platform::ChannelHandle channel;  // allocated with the slot
    float volume = 1.0f;              // the volume last given to the slot
    float delta = 0.0f;               // per-frame step of a fade; nothing changes it
};

// The slot pool; ten slots once start-up has run.
extern std::vector<tsnd> soundSlots;

// Replaces the slot pool with count fresh slots.
void initSoundSlots(int count);
// Drops every slot's channel without stopping it.
void freeSoundSlots();
// On the first idle slot, lowest index first; dropped when all are busy.
void playSound(const platform::SoundHandle& sound);
// Stops one slot, or every slot when slot is -1.
void stopSoundSlots(int slot);
// Volume of one slot, or of every slot when slot is -1.
void setSoundSlotVolume(float volume, int slot);
// Sets the music volume, then starts the music of that kind on musicChannel.
void playMusic(int kind);

// sfxChannel1..3 to sfxVolume and musicChannel to musicVolume, as the
// profile loader and both volume options do.
void applyDedicatedChannelVolumes();
// The pause screen's volume options reach the ten slots too.
void applyPauseScreenVolumes();
// The title screen's options leave the ten slots as they were, until the
// next profile load or pause-screen change.
void applyTitleOptionVolumes();

void resetSoundSlots();
