/*
 * Cuts a source pixmap into tiles and draws them back as one picture. BigImage::create calls load,
 * which makes a tile for each 256-pixel cell and then lets the source go. A tile keeps its
 * top-left corner as an angle and a distance from the picture's centre, so the whole picture turns
 * by adding to the angle and scales by multiplying the distance. BigImage::render first moves the
 * drawing origin to the display's centre plus the offset, and the tiles draw relative to that.
 */
#include "shell/big_image.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "shell/mathdeg.h"

namespace {
constexpr int kTileSize = 256;
}

std::shared_ptr<ImageFragment> ImageFragment::create(const platform::PixmapHandle& pixmap, float fx,
                                                     float fy, int width, int height) {
    auto fragment = std::make_shared<ImageFragment>();
    fragment->img = platform::imageFromPixmap(pixmap, shell::truncToInt(fx), shell::truncToInt(fy),
                                              width, height, platform::kImageFiltered);
    float dx = platform::pixmapWidth(pixmap) * 0.5f - fx;
    float dy = platform::pixmapHeight(pixmap) * 0.5f - fy;
    fragment->x = shell::truncToInt(dx);
    fragment->y = shell::truncToInt(dy);
    // dx and dy point from the corner to the centre; the half turn reverses them. For a 512 x 512
    // source and the tile at (0, 0) both are 256: 45 - 180 = -135 degrees, at a distance of about
    // 362.
    fragment->angle = shell::atan2Deg(dy, dx) - 180.0;
    fragment->distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    return fragment;
}

void ImageFragment::render(float scale, float cx, float cy, float turn) const {
    platform::setRotation(turn);
    platform::setScale(scale, scale);
    double d = distance * scale;
    float direction = static_cast<float>(angle) + turn;
    // The handle sits at the tile's top-left corner, the point that angle and distance describe.
    platform::setImageHandle(img, 0, 0);
    platform::drawImage(img, cx + shell::cosDeg(direction) * static_cast<float>(d),
                        cy + shell::sinDeg(direction) * static_cast<float>(d), 0);
}

std::shared_ptr<BigImage> BigImage::create(const platform::PixmapHandle& source) {
    auto big = std::make_shared<BigImage>();
    big->pixmap = source;
    big->width = platform::pixmapWidth(source);
    big->height = platform::pixmapHeight(source);
    big->load();
    return big;
}

void BigImage::Position(float newX, float newY, float, float) {
    offsetX = newX;
    offsetY = newY;
}

void BigImage::Clear() {
    pixmap.reset();
    fragments.clear();
}

// Expects pixmap, width and height to be set; tiles are appended to whatever fragments holds.
void BigImage::load() {
    for (int top = 0; top < height; top += kTileSize) {
        for (int left = 0; left < width; left += kTileSize) {
            // Edge tiles are cut short: a width of 600 gives 256, 256 and 88.
            int w = std::min(kTileSize, width - left);
            int h = std::min(kTileSize, height - top);
            fragments.push_back(ImageFragment::create(pixmap, static_cast<float>(left),
                                                      static_cast<float>(top), w, h));
        }
    }
    // The tiles hold their own pixels; the source would only double the memory.
    pixmap.reset();
}

void BigImage::render() const {
    platform::setOrigin(platform::displayWidth() * 0.5f + offsetX,
                        platform::displayHeight() * 0.5f + offsetY);
    for (const auto& fragment : fragments) fragment->render(scale, x, y, rotation);
    platform::setOrigin(0, 0);
}

std::shared_ptr<BigImage> makeBigImage(const platform::PixmapHandle& pixmap) {
    return BigImage::create(pixmap);
}
