/*
 * Checks the pool of sound slots, the music channel and the volume calls against a clock that the
 * tests move by hand. The fixture builds ten slots and one beep before each test, and playingSlots
 * then reports the slots whose channel still sounds. A beep lasts a known time, so tests start
 * sounds at different moments and look when the earlier one would have ended: what still plays
 * shows which sound holds the channel. Slots, channels and volumes are globals, so tests set the
 * values they depend on first.
 */
#include <vector>

#include "effects/sound_slots.h"
#include "effects_test_support.h"

namespace {

class SoundSlotsTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        allocateSoundChannels();
        initSoundSlots(10);
        sound = beep();
        // A fatal failure in SetUp skips the test body, so no test goes on with a null beep.
        ASSERT_TRUE(sound);
    }

    // Indices come out in ascending order, so a test can compare the whole vector; an empty pool
    // gives an empty one.
    std::vector<int> playingSlots() const {
        std::vector<int> playing;
        for (int i = 0; i < static_cast<int>(soundSlots.size()); ++i)
            if (platform::channelPlaying(soundSlots[i].channel)) playing.push_back(i);
        return playing;
    }

    platform::SoundHandle sound;
};

TEST_F(SoundSlotsTest, FreshSlotsHaveFullVolumeAndNoFade) {
    ASSERT_EQ(soundSlots.size(), 10u);
    for (const tsnd& slot : soundSlots) {
        EXPECT_TRUE(slot.channel);
        EXPECT_EQ(slot.volume, 1.0f);
        EXPECT_EQ(slot.delta, 0.0f);
    }
}

TEST_F(SoundSlotsTest, TenOfElevenEffectsInOneFramePlayAndTheLastIsDropped) {
    for (int i = 0; i < 10; ++i) playSound(sound);
    EXPECT_EQ(playingSlots().size(), 10u);
    // Had the eleventh replaced a slot, that slot would outlast the others.
    advanceClockMs(100);
    playSound(sound);
    advanceClockMs(kBeepMs - 100);
    EXPECT_TRUE(playingSlots().empty());
}

TEST_F(SoundSlotsTest, AnEffectGoesToTheLowestIdleSlot) {
    playSound(sound);  // slot 0, until 500 ms
    advanceClockMs(256);
    playSound(sound);  // slot 1, until 756 ms
    advanceClockMs(kBeepMs - 256);
    ASSERT_EQ(playingSlots(), std::vector<int>{1});
    // Slot 0 fell silent at 500 ms while slot 1 plays on, so the new sound must fill the gap
    // instead of going on to slot 2.
    playSound(sound);
    EXPECT_EQ(playingSlots(), (std::vector<int>{0, 1}));
}

TEST_F(SoundSlotsTest, ASoundThatFailedToLoadTakesNoSlot) {
    playSound(nullptr);
    EXPECT_TRUE(playingSlots().empty());
}

TEST_F(SoundSlotsTest, StopsOneSlotOrAll) {
    for (int i = 0; i < 3; ++i) playSound(sound);
    stopSoundSlots(1);
    EXPECT_EQ(playingSlots(), (std::vector<int>{0, 2}));
    stopSoundSlots(-1);
    EXPECT_TRUE(playingSlots().empty());
}

TEST_F(SoundSlotsTest, FreeingEmptiesThePoolAndAgainDoesNothing) {
    freeSoundSlots();
    EXPECT_TRUE(soundSlots.empty());
    freeSoundSlots();
    playSound(sound);
    EXPECT_TRUE(soundSlots.empty());
}

TEST_F(SoundSlotsTest, SlotVolumeOfOneSlotOrAll) {
    setSoundSlotVolume(0.3f, 4);
    EXPECT_FLOAT_EQ(soundSlots[4].volume, 0.3f);
    EXPECT_FLOAT_EQ(platform::channelVolume(soundSlots[4].channel), 0.3f);
    // The neighbour keeps its volume, so the index reached slot 4 alone; -1 below means all slots.
    EXPECT_FLOAT_EQ(soundSlots[5].volume, 1.0f);
    setSoundSlotVolume(0.7f, -1);
    for (const tsnd& slot : soundSlots) {
        EXPECT_FLOAT_EQ(slot.volume, 0.7f);
        EXPECT_FLOAT_EQ(platform::channelVolume(slot.channel), 0.7f);
    }
}

TEST_F(SoundSlotsTest, MusicKindsStartTheirSoundOrOnlySetTheVolume) {
    // With the same beep behind all five tracks, whether a kind starts depends on the kind and not
    // on a track left unset.
    titleSong = worldMusic = sndFailedLevel = sndApplause = sndGameOver = sound;
    struct Case {
        int kind;
        bool starts;
    };
    const Case cases[] = {{0, true}, {1, true}, {2, false}, {3, true},
                          {4, true}, {5, true}, {6, false}, {-1, false}};
    for (const Case& c : cases) {
        platform::stopChannel(musicChannel);
        // 0.1 differs from the 0.8 expected below, so even the kinds that start nothing pass only
        // if playMusic sets the volume.
        platform::setChannelVolume(musicChannel, 0.1f);
        musicVolume = 0.8f;
        playMusic(c.kind);
        EXPECT_EQ(platform::channelPlaying(musicChannel), c.starts) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(platform::channelVolume(musicChannel), 0.8f) << "kind " << c.kind;
    }
}

TEST_F(SoundSlotsTest, KindTwoLeavesTheMusicRunning) {
    worldMusic = sound;
    playMusic(musicWorld);
    advanceClockMs(256);
    // The world music ends at 500 ms; restarted here, it would sound until 756 ms and the look at
    // 500 ms would find it.
    playMusic(musicNone);
    advanceClockMs(kBeepMs - 256);
    EXPECT_FALSE(platform::channelPlaying(musicChannel));  // not restarted
}

TEST_F(SoundSlotsTest, TitleMusicReplacesWorldMusicAtTheMusicVolumeAfterAFade) {
    worldMusic = sound;
    titleSong = beep();
    playMusic(musicWorld);
    advanceClockMs(256);
    platform::setChannelVolume(musicChannel, 0.0f);  // as the screen fade leaves it
    playMusic(musicTitle);
    EXPECT_FLOAT_EQ(platform::channelVolume(musicChannel), musicVolume);
    advanceClockMs(kBeepMs - 256);
    EXPECT_TRUE(platform::channelPlaying(musicChannel));  // started anew
}

TEST_F(SoundSlotsTest, OnlyThePauseScreenVolumeReachesTheTenSlots) {
    struct Case {
        const char* path;
        void (*apply)();
        float slotVolume;
    };
    const Case cases[] = {{"title options", applyTitleOptionVolumes, 1.0f},
                          {"pause screen", applyPauseScreenVolumes, 0.2f}};
    for (const Case& c : cases) {
        // Back to full volume before each case, so 0.2 in a slot can only come from the call under
        // test.
        setSoundSlotVolume(1.0f, -1);
        sfxVolume = 0.2f;
        musicVolume = 0.6f;
        c.apply();
        for (const tsnd& slot : soundSlots) {
            EXPECT_FLOAT_EQ(slot.volume, c.slotVolume) << c.path;
            EXPECT_FLOAT_EQ(platform::channelVolume(slot.channel), c.slotVolume) << c.path;
        }
        for (const auto& channel : {sfxChannel1, sfxChannel2, sfxChannel3})
            EXPECT_FLOAT_EQ(platform::channelVolume(channel), 0.2f) << c.path;
        EXPECT_FLOAT_EQ(platform::channelVolume(musicChannel), 0.6f) << c.path;
    }
}

}  // namespace
