/*
 * Plays effects on a shared pool of channels and music on one channel outside it. initSoundSlots
 * fills the pool; while it is empty, playSound finds no slot and drops the sound. Slots carry no
 * busy flag: playSound asks the platform whether a slot's channel is still playing, so a slot
 * becomes free once its sound ends.
 */
#include "effects/sound_slots.h"

#include "platform/audio.h"
#include "shell/game_state.h"

std::vector<tsnd> soundSlots;

namespace {

// The sound of each music kind; none for kind 2 and unknown kinds.
const platform::SoundHandle* musicOfKind(int kind) {
    switch (kind) {
        case musicTitle:
            return &titleSong;
        case musicWorld:
            return &worldMusic;
        case musicFailed:
            return &sndFailedLevel;
        case musicApplause:
            return &sndApplause;
        case musicGameOver:
            return &sndGameOver;
        default:
            return nullptr;
    }
}

// Callers test for -1 first, since it means every slot and would fail here. With ten slots, 0 to 9
// pass and 10 is ignored.
bool slotExists(int slot) { return slot >= 0 && slot < static_cast<int>(soundSlots.size()); }

}  // namespace

void initSoundSlots(int count) {
    logLine("Init sound channel - start");
    // A negative count gives an empty pool; cast directly to size_t it would become a huge size.
    soundSlots.assign(static_cast<std::size_t>(count > 0 ? count : 0), tsnd{});
    for (tsnd& slot : soundSlots) slot.channel = platform::allocateChannel();
    logLine("Init sound channel - finish");
}

void freeSoundSlots() {
    logLine("Free sound channel");
    soundSlots.clear();
}

void playSound(const platform::SoundHandle& sound) {
    // A sound that failed to load must not take a slot.
    if (!sound) return;
    for (tsnd& slot : soundSlots) {
        // With slots 0 and 1 playing and 2 idle, the sound starts on slot 2 and the return keeps
        // it off later idle slots.
        if (!platform::channelPlaying(slot.channel)) {
            platform::playOnChannel(slot.channel, sound);
            return;
        }
    }
}

void stopSoundSlots(int slot) {
    if (slot == -1) {
        for (tsnd& each : soundSlots) platform::stopChannel(each.channel);
    } else if (slotExists(slot)) {
        platform::stopChannel(soundSlots[slot].channel);
    }
}

void setSoundSlotVolume(float volume, int slot) {
    auto apply = [volume](tsnd& each) {
        platform::setChannelVolume(each.channel, volume);
        each.volume = volume;
    };
    if (slot == -1) {
        for (tsnd& each : soundSlots) apply(each);
    } else if (slotExists(slot)) {
        apply(soundSlots[slot]);
    }
}

void playMusic(int kind) {
    // The volume first: a fade may have left the channel lower.
    platform::setChannelVolume(musicChannel, musicVolume);
    // A null result starts nothing, so music already on the channel is not replaced.
    if (const platform::SoundHandle* music = musicOfKind(kind))
        platform::playOnChannel(musicChannel, *music);
}

void applyDedicatedChannelVolumes() {
    platform::setChannelVolume(sfxChannel1, sfxVolume);
    platform::setChannelVolume(sfxChannel2, sfxVolume);
    platform::setChannelVolume(sfxChannel3, sfxVolume);
    platform::setChannelVolume(musicChannel, musicVolume);
}

void applyPauseScreenVolumes() {
    setSoundSlotVolume(sfxVolume, -1);
    applyDedicatedChannelVolumes();
}

void applyTitleOptionVolumes() { applyDedicatedChannelVolumes(); }

void resetSoundSlots() { soundSlots.clear(); }
