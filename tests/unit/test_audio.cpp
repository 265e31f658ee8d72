/*
 * Checks sound loading and channel playback without an audio device. A silent channel is timed by
 * the stepped game clock, so the tests move time forward by hand and never wait in real time. The
 * fixture sets a 16 ms step before each test and a step of 0 after it. The remaining tests cover
 * volume limits, files that cannot be decoded and null handles.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio.h"
#include "platform/clock.h"

namespace platform {
namespace {

const std::string kBeep = std::string(ZORVINKS_FIXTURES) + "/beep.ogg";
constexpr int kBeepMs = 500;
constexpr int kStepMs = 16;

std::string scratchFile(const std::string& name, const std::string& bytes) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // caller loads the path. Callers remove the file themselves.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string beepBytes() {
    std::ifstream in(kBeep, std::ios::binary);
    // If the fixture cannot be opened this gives an empty string, which the size assertion in the
    // truncation test catches.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Without startAudio the tests run silent, as headless runs do.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { useSteppedClock(kStepMs); }
    void TearDown() override { useSteppedClock(0); }
};

TEST_F(AudioTest, RunsSilentWithoutADevice) { EXPECT_FALSE(audioDeviceOpen()); }

TEST_F(AudioTest, LoadsTheBeepWithItsLength) {
    SoundHandle beep = loadSound(kBeep);
    ASSERT_TRUE(beep);
    EXPECT_EQ(soundLengthMs(beep), kBeepMs);
}

TEST_F(AudioTest, SilentChannelPlaysForTheSoundsLengthOnTheGameClock) {
    SoundHandle beep = loadSound(kBeep);
    ChannelHandle channel = allocateChannel();
    ASSERT_TRUE(beep);
    EXPECT_FALSE(channelPlaying(channel));
    playOnChannel(channel, beep);
    int start = millisecs();
    // 500 is not a multiple of 16: the last check inside the loop is at 496 ms, and the loop ends
    // at 512 ms, when the channel must be idle.
    while (millisecs() - start < kBeepMs) {
        EXPECT_TRUE(channelPlaying(channel)) << millisecs() - start;
        advanceClockOneStep();
    }
    EXPECT_FALSE(channelPlaying(channel));
}

TEST_F(AudioTest, PlayingAgainRestartsTheSound) {
    SoundHandle beep = loadSound(kBeep);
    ChannelHandle channel = allocateChannel();
    playOnChannel(channel, beep);
    // Twenty steps are 320 ms, so the two runs add up to 640 ms. That is past the 500 ms length,
    // and the channel can only still be playing if the second call restarted the count.
    for (int i = 0; i < 20; ++i) advanceClockOneStep();
    playOnChannel(channel, beep);
    for (int i = 0; i < 20; ++i) advanceClockOneStep();
    EXPECT_TRUE(channelPlaying(channel));
}

TEST_F(AudioTest, StopEndsPlayback) {
    SoundHandle beep = loadSound(kBeep);
    ChannelHandle channel = allocateChannel();
    playOnChannel(channel, beep);
    stopChannel(channel);
    EXPECT_FALSE(channelPlaying(channel));
}

TEST_F(AudioTest, ChannelsKeepTheirVolume) {
    ChannelHandle channel = allocateChannel();
    EXPECT_FLOAT_EQ(channelVolume(channel), 1.0f);
    setChannelVolume(channel, 0.25f);
    EXPECT_FLOAT_EQ(channelVolume(channel), 0.25f);
    // A volume above 1 is clamped, so 3.0 reads back as full volume.
    setChannelVolume(channel, 3.0f);
    EXPECT_FLOAT_EQ(channelVolume(channel), 1.0f);
}

TEST_F(AudioTest, EachAllocatedChannelIsItsOwn) {
    SoundHandle beep = loadSound(kBeep);
    ChannelHandle first = allocateChannel();
    ChannelHandle second = allocateChannel();
    playOnChannel(first, beep);
    EXPECT_TRUE(channelPlaying(first));
    EXPECT_FALSE(channelPlaying(second));
}

TEST_F(AudioTest, MissingFileGivesAnEmptyHandle) {
    EXPECT_FALSE(loadSound("/nonexistent/nothing.ogg"));
}

TEST_F(AudioTest, CorruptFileGivesAnEmptyHandle) {
    // An Ogg stream has to open with the bytes "OggS"; 4096 copies of one other byte fail at the
    // very start.
    std::string path = scratchFile("zorvinks_corrupt.ogg", std::string(4096, '\x5a'));
    EXPECT_FALSE(loadSound(path));
    std::remove(path.c_str());
}

TEST_F(AudioTest, TruncatedFileNeverCrashes) {
    std::string bytes = beepBytes();
    ASSERT_GT(bytes.size(), 200u);
    std::string headerOnly = scratchFile("zorvinks_truncated.ogg", bytes.substr(0, 100));
    EXPECT_FALSE(loadSound(headerOnly));
    std::remove(headerOnly.c_str());
    // Cut inside the audio: whatever decodes is kept, never more than the whole.
    std::string cut = scratchFile("zorvinks_cut.ogg", bytes.substr(0, bytes.size() * 3 / 4));
    SoundHandle partial = loadSound(cut);
    // A refusal to load is accepted as well, so the length is checked only when a handle came
    // back.
    if (partial) {
        EXPECT_LE(soundLengthMs(partial), kBeepMs);
    }
    std::remove(cut.c_str());
}

TEST_F(AudioTest, EmptyHandlesAreAccepted) {
    ChannelHandle channel = allocateChannel();
    // A null sound must leave a real channel idle, and a null channel must be ignored by every
    // call here.
    playOnChannel(channel, nullptr);
    playOnChannel(nullptr, nullptr);
    stopChannel(nullptr);
    setChannelVolume(nullptr, 0.5f);
    EXPECT_FALSE(channelPlaying(channel));
    EXPECT_FALSE(channelPlaying(nullptr));
    EXPECT_EQ(soundLengthMs(nullptr), 0);
}

}  // namespace
}  // namespace platform
