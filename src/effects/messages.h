#pragma once
// Floating captions that take turns at one place on the screen.

class tmessage {
public:
    static void Clear();
};
