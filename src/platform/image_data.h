#pragma once
// Inside the platform layer only: what an image handle holds.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/background_jobs.h"
#include "platform/types.h"

namespace platform {

struct Image {
    // The whole sheet; frame f sits at cell (f % columns, f / columns).
    int sheetWidth = 0;
    int sheetHeight = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row-major, sheetWidth per row
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 1;
    int frames = 1;
    int flags = 0;
    float handleX = 0;
    float handleY = 0;
    // Bumped whenever pixels change, so a backend knows its copy is stale.
    std::uint64_t version = 1;
    // A backend's own copy (a texture); released with the image.
    void* backendData = nullptr;
    std::function<void(void*)> releaseBackendData;
    // Told before the pixels change, while a backend may still need the
    // old ones.
    std::function<void(void*)> backendPixelsChanging;
    // Set while a worker still decodes the pixels; only the game's thread
    // touches it, through awaitPixels.
    mutable std::shared_ptr<BackgroundJob> pixelsPending;

    bool filtered() const { return (flags & 2) != 0; }
    int frameX(int frame) const { return (frame % columns) * cellWidth; }
    int frameY(int frame) const { return (frame / columns) * cellHeight; }
    ~Image() {
        if (pixelsPending) pixelsPending->cancel();
        if (backendData && releaseBackendData) releaseBackendData(backendData);
    }
};

// Waits for (or does) a pending decode, so `pixels` holds the picture; a
// picture that failed to decode leaves them empty, and is never drawn.
inline void awaitPixels(const Image& image) {
    if (!image.pixelsPending) return;
    image.pixelsPending->finish();
    image.pixelsPending.reset();
}

struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB
};

// Effective flags: -1 becomes masked + filtered.
inline int normaliseImageFlags(int flags) { return flags == -1 ? 3 : flags; }

}  // namespace platform
