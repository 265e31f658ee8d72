#include "platform/pad_pointer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kStickFull = 32767.0f;
// Sticks rest a little off centre; below this share of a full push they
// count as released, so a pointer left alone stays put.
constexpr float kDeadZone = 0.25f;
// A fresh push moves at this share of the top speed...
constexpr float kStartShare = 0.25f;
// ...and reaches the top speed after being held this long.
constexpr float kRampMs = 600.0f;
// A frame that took longer (a stall, a modal load) moves no further.
constexpr int kLongestStepMs = 100;

struct Vector {
    float x = 0;
    float y = 0;
};

float length(Vector v) { return std::hypot(v.x, v.y); }

// The stick's push with the dead zone cut away and squared, so a slight
// tilt moves by single pixels and a full one at full speed.
Vector stickVector(int rawX, int rawY) {
    Vector v{std::clamp(rawX / kStickFull, -1.0f, 1.0f),
             std::clamp(rawY / kStickFull, -1.0f, 1.0f)};
    const float tilt = std::min(1.0f, length(v));
    if (tilt <= kDeadZone) return {};
    const float beyond = (tilt - kDeadZone) / (1.0f - kDeadZone);
    const float share = beyond * beyond / tilt;
    return {v.x * share, v.y * share};
}

Vector padVector(const PadPush& push) {
    Vector v = stickVector(push.stickX, push.stickY);
    v.x += static_cast<float>(push.right) - static_cast<float>(push.left);
    v.y += static_cast<float>(push.down) - static_cast<float>(push.up);
    const float size = length(v);
    if (size > 1.0f) v = {v.x / size, v.y / size};
    return v;
}

}  // namespace

bool PadPointer::step(const PadPush& push, int elapsedMs, int& x, int& y) {
    const Vector v = padVector(push);
    if (length(v) == 0.0f) {
        // Let go, the pointer rests on whole pixels and the next push
        // starts slow and from there.
        reset();
        return false;
    }
    const int ms = std::clamp(elapsedMs, 0, kLongestStepMs);
    const float ramp = kStartShare + (1.0f - kStartShare) * std::min(1.0f, heldMs_ / kRampMs);
    heldMs_ = std::min(heldMs_ + ms, static_cast<int>(kRampMs));
    const float pixels = kPadPointerTopSpeed * ramp * static_cast<float>(ms) / 1000.0f;
    fractionX_ += v.x * pixels;
    fractionY_ += v.y * pixels;
    const float wholeX = std::trunc(fractionX_);
    const float wholeY = std::trunc(fractionY_);
    fractionX_ -= wholeX;
    fractionY_ -= wholeY;
    x += static_cast<int>(wholeX);
    y += static_cast<int>(wholeY);
    return true;
}

}  // namespace platform
