/*
 * Runs picture fades frame by frame and checks what reaches the back buffer and the music channel.
 * A test adds an effect over an all-white picture, configures it, then calls timagefx::Update,
 * which returns 0 while the effect runs and non-zero in the frame that ends it. Results are read
 * from the effect's own fields, from the red of one pixel, or from the channel volume. The effects
 * sit in the shared imageFxList, and a fade has to be set before the music is attached to it.
 */
#include <cstdint>
#include <vector>

#include "effects/image_fx.h"
#include "effects_test_support.h"
#include "platform/image.h"

namespace {

class ImageFxTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        allocateSoundChannels();
    }

    // The whole display in white, as a picture to fade.
    static platform::ImageHandle whitePicture() {
        platform::setColor(255, 255, 255);
        platform::drawRect(0, 0, 640, 480);
        platform::PixmapHandle grab = platform::grabBackBuffer();
        // Clearing afterwards leaves the white only in the returned picture, so white seen later
        // must come from the effect.
        platform::clearScreen();
        return platform::imageFromPixmap(grab, 0, 0, 640, 480, 0);
    }

    static int redAt(int x, int y) {
        platform::PixmapHandle grab = platform::grabBackBuffer();
        // Rows are 640 pixels long, so (320, 240) is element 153920; red sits in bits 16 to 23.
        const std::uint32_t pixel = platform::pixmapPixels(grab)[y * 640 + x];
        return static_cast<int>((pixel >> 16) & 0xFF);
    }

    template <class Action>
    static std::shared_ptr<timagefx> quietAdd(Action configure) {
        std::shared_ptr<timagefx> effect;
        quietly([&] { effect = timagefx::Add(whitePicture(), 0); });
        configure(*effect);
        return effect;
    }
};

TEST_F(ImageFxTest, UpdateOnAnEmptyListReturnsZero) { EXPECT_EQ(timagefx::Update(), 0); }

TEST_F(ImageFxTest, AddSaysSoAndStartsOpaqueWhite) {
    std::shared_ptr<timagefx> effect;
    const std::string printed = quietly([&] { effect = timagefx::Add(nullptr, 0); });
    EXPECT_EQ(printed, "Sono qui...\n");
    EXPECT_FLOAT_EQ(effect->v_alpha, 1.0f);
    EXPECT_FLOAT_EQ(effect->l_alpha, 0.0f);
    EXPECT_EQ(effect->color[0], 255);
    EXPECT_EQ(imageFxList.size(), 1);
}

TEST_F(ImageFxTest, AFadeOutOf2000IsDrawnNineteenTimesThenEnds) {
    quietAdd([](timagefx& e) { e.SetFadeOut(2000); });
    std::vector<float> drawn;
    int result = 0;
    // The size limit ends the loop even if the fade never reports its end.
    while (result == 0 && drawn.size() < 50) {
        platform::clearScreen();
        result = timagefx::Update();
        // Read after Update, so the first value is 1 - 0.05 = 0.95; the twentieth step reaches the
        // limit and ends the fade undrawn.
        if (result == 0) drawn.push_back(imageFxList.first()->value->v_alpha);
    }
    ASSERT_EQ(drawn.size(), 19u);
    for (int k = 0; k < 19; ++k) EXPECT_NEAR(drawn[k], 0.95f - 0.05f * k, 1e-5) << k;
    EXPECT_EQ(imageFxList.first()->value->status, 1);
}

TEST_F(ImageFxTest, ThePictureIsDrawnAtTheFadesAlpha) {
    quietAdd([](timagefx& e) { e.SetFadeOut(2000); });
    platform::clearScreen();
    timagefx::Update();
    EXPECT_NEAR(redAt(320, 240), 0.95 * 255, 2);
}

TEST_F(ImageFxTest, AnEffectAlreadyPastItsLimitEndsWithoutBeingDrawn) {
    quietAdd([](timagefx& e) { e.Alpha(-0.5f, -0.05f); });
    platform::clearScreen();
    EXPECT_EQ(timagefx::Update(), 1);
    EXPECT_EQ(redAt(320, 240), 0);
}

TEST_F(ImageFxTest, TheMusicFollowsTheFadeToSilenceInTenFrames) {
    auto effect = quietAdd([](timagefx& e) {
        e.SetFadeOut(2000);
        e.AudioFade(musicChannel, 0.5f);
    });
    for (int frame = 1; frame <= 19; ++frame) {
        timagefx::Update();
        // Frame 3 expects 0.35. From frame 10 the volume must rest at 0 while the picture, which
        // started at 1, goes on fading.
        const float expected = frame >= 10 ? 0.0f : 0.5f - 0.05f * frame;
        EXPECT_NEAR(platform::channelVolume(musicChannel), expected, 1e-5) << frame;
    }
}

TEST_F(ImageFxTest, AudioFadeBeforeAFadeAttachesNothing) {
    auto effect = quietAdd([](timagefx& e) { e.AudioFade(musicChannel, 0.5f); });
    EXPECT_FALSE(effect->channel);
    EXPECT_EQ(effect->volume_delta, 0.0f);
}

TEST_F(ImageFxTest, AFadeInRaisesPictureAndVolume) {
    platform::setChannelVolume(musicChannel, 0.0f);
    quietAdd([](timagefx& e) {
        e.SetFadeIn(1000);
        e.AudioFade(musicChannel, 0.0f);
    });
    int drawn = 0;
    while (timagefx::Update() == 0 && drawn < 50) ++drawn;
    // Ten single-precision steps of 0.1 pass 1, so the tenth frame ends it.
    EXPECT_EQ(drawn, 9);
    // Nine steps of 0.1 from silence: the frame that ends the effect no longer moves the volume.
    EXPECT_NEAR(platform::channelVolume(musicChannel), 0.9f, 1e-5);
}

TEST_F(ImageFxTest, ClearAllEmptiesTheList) {
    // Holding the pointer keeps the effect alive after the list lets go of it, so its emptied
    // fields can still be read.
    auto effect = quietAdd([](timagefx& e) {
        e.SetFadeOut(2000);
        e.AudioFade(musicChannel, 0.5f);
    });
    timagefx::ClearAll();
    EXPECT_TRUE(imageFxList.empty());
    EXPECT_FALSE(effect->image);
    EXPECT_FALSE(effect->channel);
}

TEST_F(ImageFxTest, StripsCloseLikeABlindAndEndTheEffect) {
    auto effect = quietAdd([](timagefx& e) { e.Strip(10); });
    // Starts at 1 so that the ending call counts too: 47 calls return 0 and the 48th ends the
    // effect.
    int frames = 1;
    while (timagefx::Update() == 0 && frames < 100) ++frames;
    EXPECT_EQ(frames, 48);  // 480 / 10 pixels, one a frame
    EXPECT_EQ(redAt(320, 5), 0);
    EXPECT_FLOAT_EQ(effect->v_alpha, 1.0f);  // the fade does not advance
}

TEST_F(ImageFxTest, FadeOutScreenTakesTwentyFramesAndRestoresTheMusic) {
    platform::setColor(255, 255, 255);
    platform::drawRect(0, 0, 640, 480);
    musicVolume = 0.5f;
    platform::playOnChannel(musicChannel, beep());
    const int flipsBefore = platform::flipCount();
    quietly([] { fadeOutScreen(); });
    // Nineteen drawn frames and the ending one, the same count as a fade out of 2000.
    EXPECT_EQ(platform::flipCount() - flipsBefore, 20);
    EXPECT_TRUE(screenGrab);
    EXPECT_TRUE(imageFxList.empty());
    EXPECT_FLOAT_EQ(platform::channelVolume(musicChannel), 0.5f);
    EXPECT_EQ(redAt(320, 240), 0);  // the last frame shows only the cleared screen
}

}  // namespace
