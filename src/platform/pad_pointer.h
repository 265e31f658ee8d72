#pragma once
// Inside the platform layer only: how a controller's stick and d-pad move
// the pointer. A push starts slow, for aiming at a cell, and speeds up the
// longer it is held; no push moves the pointer faster than across the
// 640-pixel screen in one second.

namespace platform {

struct PadPush {
    int stickX = 0;                                              // -32768..32767, right positive
    int stickY = 0;                                              // down positive
    bool up = false, down = false, left = false, right = false;  // the d-pad
};

class PadPointer {
public:
    // Moves (x, y) by the push over elapsedMs and keeps the fraction of a
    // pixel that does not show yet. True when the push moved anything.
    bool step(const PadPush& push, int elapsedMs, int& x, int& y);
    void reset() { *this = PadPointer{}; }

private:
    int heldMs_ = 0;
    float fractionX_ = 0, fractionY_ = 0;
};

// Logical pixels per second of a full push held long enough.
constexpr float kPadPointerTopSpeed = 640.0f;

}  // namespace platform
