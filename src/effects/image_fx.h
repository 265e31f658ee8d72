#pragma once
// Whole-picture effects: an image drawn every frame with an alpha moving
// toward a limit, optionally pulling a channel's volume along.
#include <memory>

#include "level/linked_list.h"
#include "platform/types.h"

class timagefx {
public:
    platform::ImageHandle image;  // frame 0 is drawn
    float v_alpha = 0.0f;
    float i_alpha = -0.01f;
    float l_alpha = 1.0f;  // the effect ends beyond this alpha
    int fademode = 1;      // 0 fading in, 1 fading out
    float x = 0.0f, y = 0.0f;
    float dx = 0.0f, dy = 0.0f, rot = 0.0f, i_rot = 0.0f;
    float scale_x = 1.0f, scale_y = 1.0f;
    float scale_dx = 0.0f, scale_dy = 0.0f;
    int status = 0;  // 1 once the limit was passed
    int action = 0;  // 0 fade; bit 1: strips
    int strip_number = 10;
    int color[3] = {0, 0, 0};
    int blendMode = 3;  // alpha blending
    int checked = 0;    // strip mode: height the bars have reached
    int duration = 0;   // last SetFadeIn / SetFadeOut; 0: no fade set
    platform::ChannelHandle channel;
    float volume = 0.0f;
    float volume_delta = 0.0f;

    static std::shared_ptr<timagefx> Add(const platform::ImageHandle& picture, int action);
    void Strip(int n);
    void Alpha(float value, float step);
    // n is a hundredfold frame count: SetFadeIn(2000) takes 20 frames.
    void SetFadeIn(int n);
    void SetFadeOut(int n);
    // Attaches nothing before a fade is set.
    void AudioFade(const platform::ChannelHandle& fadeChannel, float startVolume);
    void SetColor(int r, int g, int b);
    static void ClearAll();
    // Draws every effect; the result of the last one, 1 when it ended (0 when
    // there is none).
    static int Update();
    int Draw();

private:
    // Returns 1 when the fade passed its limit.
    int advanceFade();
    int drawStrips();
};

extern LinkedList<timagefx> imageFxList;

// Fades the current picture and the music out; modal.
void fadeOutScreen();
