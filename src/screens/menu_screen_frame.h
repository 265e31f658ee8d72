#pragma once
// The frame of the screens that are only a menu over the title's sliding
// pattern: the language screen and the lists of the player's levels. Each
// frame: begin (pattern and title header), the screen's own texts, the menu
// with the pointer over it, then end (shown, and the pattern moves on).
#include <string>

#include "platform/types.h"

class MenuScreenFrame {
public:
    MenuScreenFrame();
    void begin();
    // Draws the current menu and the pointer, keeps the title song going and
    // answers a close request; the key of the row clicked in this frame, or "".
    std::string menuAndPointer();
    void end();

private:
    platform::ImageHandle pattern_;
    float offset_ = 0.0f;
};
