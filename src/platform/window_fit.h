#pragma once
// Where the logical screen sits in a window of any size, and back: the
// arithmetic both drawing paths and the pointer share. No SDL here, so the
// tests can check it with plain numbers.

namespace platform {

// How the logical screen is enlarged: by whole factors (every logical pixel
// the same square block) or smoothly to fill as much as the window allows.
enum class ScaleMode { Sharp, Smooth };

// The picture's place in an output of pixels: its scale, its top-left
// corner and its size, all in output pixels.
struct Letterbox {
    float scale = 1;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Sharp: the largest whole factor that fits. A window smaller than the
// logical screen shows all of it shrunk (the same in both modes), rather
// than a cropped part the player could not reach with the pointer.
Letterbox fitLetterbox(int outW, int outH, int width, int height, ScaleMode mode);

// A point of the window, in window units (points, which differ from
// output pixels on high-density screens that scale for the desktop), as a
// logical pixel clamped to the screen. The letterbox is in output pixels.
void windowToLogical(const Letterbox& box, int winW, int winH, int outW, int outH, int width,
                     int height, int wx, int wy, int& lx, int& ly);
// The window point at the centre of logical pixel (lx, ly).
void logicalToWindow(const Letterbox& box, int winW, int winH, int outW, int outH, int lx, int ly,
                     int& wx, int& wy);

// A screen's density as a whole factor: 96 dots per inch is 1, 192 is 2,
// halfway rounds up; an unknown (0 or less) density counts as 1.
int densityFactor(float dpi);

// The whole factor a new window opens at: twice the density factor, so the
// window is about as large to the eye on every screen (1280 x 960 at 96
// dpi), and never larger than the usable desktop; at least 1.
int openingFactor(int usableW, int usableH, int width, int height, float dpi);

}  // namespace platform
