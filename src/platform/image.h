#pragma once
// Pictures and strips of equal cells, loaded from PNG. Frames are numbered
// left to right, then top to bottom. Pixels are 0xAARRGGBB.
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace platform {

enum ImageFlags : int {
    kImageMasked = 1,     // pixels of the mask colour become transparent
    kImageFiltered = 2,   // smooth when scaled or rotated
    kImageMipmapped = 4,  // accepted; the renderer decides
    kImageDynamic = 8,    // pixels may be rewritten after loading
};
constexpr int kImageDefaultFlags = -1;  // masked and filtered

void setMaskColor(int r, int g, int b);

// A whole picture as one frame.
ImageHandle loadImage(const std::string& path, int flags);
// A strip: cells of cellWidth x cellHeight, frames firstFrame..firstFrame+count-1.
ImageHandle loadStrip(const std::string& path, int cellWidth, int cellHeight, int firstFrame,
                      int frameCount, int flags);
ImageHandle loadStripFromMemory(const void* pngData, std::size_t size, int cellWidth,
                                int cellHeight, int firstFrame, int frameCount, int flags);
ImageHandle createImage(int width, int height, int frameCount, int flags);

int imageWidth(const ImageHandle& image);  // of one frame; 0 when empty
int imageHeight(const ImageHandle& image);
int imageFrames(const ImageHandle& image);

// The drawing handle: the point of the frame that lands on the drawing position.
void setImageHandle(const ImageHandle& image, float x, float y);
void centreImageHandle(const ImageHandle& image);

struct PixelLock {
    std::uint32_t* pixels = nullptr;  // null when the image or frame is invalid
    int pitch = 0;                    // in pixels
    int width = 0;
    int height = 0;
};
// Write access to one frame; unlockImage makes the change visible.
PixelLock lockImage(const ImageHandle& image, int frame);
void unlockImage(const ImageHandle& image);

// Pixmaps: plain pixel buffers on the CPU side.
PixmapHandle loadPixmap(const std::string& path);
// Starts decoding a pixmap that loadPixmap will be asked for soon, so that
// it is ready (or nearly) by then; the result is the same either way.
void prefetchPixmap(const std::string& path);
PixmapHandle createPixmap(int width, int height);
int pixmapWidth(const PixmapHandle& pixmap);
int pixmapHeight(const PixmapHandle& pixmap);
std::uint32_t* pixmapPixels(const PixmapHandle& pixmap);
ImageHandle imageFromPixmap(const PixmapHandle& pixmap, int x, int y, int width, int height,
                            int flags);
// Copies the back buffer (the logical display) into a new pixmap.
PixmapHandle grabBackBuffer();
void drawPixmap(const PixmapHandle& pixmap, float x, float y);
bool savePixmapPng(const PixmapHandle& pixmap, const std::string& path);

}  // namespace platform
