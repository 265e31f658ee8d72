/*
 * Runs the whole-picture effects held in imageFxList. Add enters one with a default fade, the
 * setters change it into another fade or a closing blind, and Update draws them all once per
 * frame. A fade moves alpha, and the volume with it, by a fixed step per Draw, so its speed
 * follows the frame rate. An effect that ends only reports it through status and the result; Draw
 * does not take it out of the list.
 */
#include "effects/image_fx.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/draw.h"

LinkedList<timagefx> imageFxList;

std::shared_ptr<timagefx> timagefx::Add(const platform::ImageHandle& picture, int action) {
    platform::printLine("Sono qui...");
    auto effect = std::make_shared<timagefx>();
    effect->image = picture;
    effect->SetColor(255, 255, 255);
    effect->v_alpha = 1.0f;
    // With the class defaults (fademode 1, step -0.01) this limit makes a new effect with action 0
    // fade out over about 100 frames unless a setter changes it.
    effect->l_alpha = 0.0f;
    effect->action = action;
    imageFxList.pushBack(effect);
    return effect;
}

void timagefx::Strip(int n) {
    // A nonzero action also stops the fade in Draw, so the picture keeps its present alpha while
    // the bars close.
    action |= 2;
    strip_number = n;
}

void timagefx::Alpha(float value, float step) {
    v_alpha = value;
    i_alpha = step;
}

void timagefx::SetFadeIn(int n) {
    v_alpha = 0.0f;
    // For n = 2000 the step is 0.05, which takes alpha from 0 to 1 in 20 frames.
    i_alpha = 100.0f / static_cast<float>(n);
    l_alpha = 1.0f;
    fademode = 0;
    duration = n;
}

void timagefx::SetFadeOut(int n) {
    v_alpha = 1.0f;
    i_alpha = -100.0f / static_cast<float>(n);
    l_alpha = 0.0f;
    fademode = 1;
    duration = n;
}

void timagefx::AudioFade(const platform::ChannelHandle& fadeChannel, float startVolume) {
    // The volume step is derived from the fade's length, so SetFadeIn or SetFadeOut has to come
    // first; it then equals the size of the alpha step.
    if (duration == 0) return;
    channel = fadeChannel;
    volume = startVolume;
    volume_delta = 100.0f / static_cast<float>(duration);
}

void timagefx::SetColor(int r, int g, int b) {
    color[0] = r;
    color[1] = g;
    color[2] = b;
}

void timagefx::ClearAll() {
    for (const auto& effect : imageFxList) {
        // Callers may still hold the pointer Add returned, so the picture and channel are let go
        // here rather than with the effect.
        effect->image.reset();
        effect->channel.reset();
    }
    imageFxList.clear();
}

int timagefx::Update() {
    int result = 0;
    for (const auto& effect : imageFxList) result = effect->Draw();
    return result;
}

int timagefx::advanceFade() {
    v_alpha += i_alpha;
    if (fademode == 0) {
        volume += volume_delta;
        // Strictly beyond the limit: the frame that lands exactly on it is still drawn.
        return v_alpha > l_alpha ? 1 : 0;
    }
    volume -= volume_delta;
    return v_alpha < l_alpha ? 1 : 0;
}

int timagefx::Draw() {
    // The frame that passes the limit draws nothing and leaves the channel at the volume set the
    // frame before.
    if (action == 0 && advanceFade() == 1) {
        status = 1;
        return 1;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (channel) platform::setChannelVolume(channel, volume);

    const platform::BlendMode savedBlend = platform::getBlend();
    const float savedAlpha = platform::getAlpha();
    const int savedRed = platform::colorRed();
    const int savedGreen = platform::colorGreen();
    const int savedBlue = platform::colorBlue();
    const float savedScaleX = platform::scaleX();
    const float savedScaleY = platform::scaleY();
    platform::setBlend(static_cast<platform::BlendMode>(blendMode));
    platform::setScale(1.0f, 1.0f);
    platform::setAlpha(v_alpha);
    platform::setColor(color[0], color[1], color[2]);
    platform::drawImage(image, x, y, 0);
    // Must run before the restoring calls below, since it changes the colour and alpha itself.
    const int closed = (action & 2) != 0 ? drawStrips() : 0;
    platform::setBlend(savedBlend);
    platform::setScale(savedScaleX, savedScaleY);
    platform::setAlpha(savedAlpha);
    platform::setColor(savedRed, savedGreen, savedBlue);
    if (closed == 1) status = 1;
    return closed;
}

// Strip mode, a closing blind: strip_number black bars spread evenly over the
// display, each one pixel taller every frame; 1 once they meet.
int timagefx::drawStrips() {
    const int count = std::max(strip_number, 1);
    const int pitch = std::max(platform::displayHeight() / count, 1);
    // At a display height of 480 with 10 bars the pitch is 48, so the blind closes on the 48th
    // frame and then stays at that height.
    checked = std::min(checked + 1, pitch);
    platform::setColor(0, 0, 0);
    platform::setAlpha(1.0f);
    for (int i = 0; i < count; ++i)
        platform::drawRect(0, static_cast<float>(i * pitch),
                           static_cast<float>(platform::displayWidth()),
                           static_cast<float>(checked));
    return checked >= pitch ? 1 : 0;
}
