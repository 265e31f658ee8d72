#pragma once
// Pictures larger than the biggest texture the weakest renderer accepts (the
// world backgrounds, the command bar) are cut into tiles of at most
// 256 x 256 and drawn tile by tile as one picture that can be placed, scaled
// and rotated about its centre.
#include <memory>
#include <vector>

#include "platform/types.h"

// One tile, remembered by where it sits relative to the picture's centre.
class ImageFragment {
public:
    platform::ImageHandle img;
    int x = 0;            // half the source width minus the tile's left edge
    int y = 0;            // half the source height minus the tile's top edge
    float rotation = 0;   // not used
    double angle = 0;     // degrees, from the picture's centre to the tile's top-left corner
    double distance = 0;  // pixels, from the picture's centre to the tile's top-left corner

    static std::shared_ptr<ImageFragment> create(const platform::PixmapHandle& pixmap, float x,
                                                 float y, int width, int height);
    // (x, y) is the picture's centre relative to the drawing origin.
    void render(float scale, float x, float y, float rotation) const;
};

class BigImage {
public:
    platform::PixmapHandle pixmap;                          // held only while the tiles are cut
    int px = 0;                                             // not used
    int py = 0;                                             // not used
    std::vector<std::shared_ptr<ImageFragment>> fragments;  // in row order
    float scale = 1.0f;
    int width = 0;
    int height = 0;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float offsetX = 0;  // of the picture's centre from the display's centre
    float offsetY = 0;
    float scaleX = 1.0f;  // not used
    float scaleY = 1.0f;  // not used

    static std::shared_ptr<BigImage> create(const platform::PixmapHandle& pixmap);
    void Position(float x, float y, float a = 0, float b = 0);
    void Clear();
    void load();
    // Colour, alpha and blend are the caller's.
    void render() const;
};

// A missing pixmap gives a big image without tiles, which draws nothing.
std::shared_ptr<BigImage> makeBigImage(const platform::PixmapHandle& pixmap);
