#pragma once
// Inside the platform layer only: the renderer's texture of each image,
// made on first use and uploaded again when the image's pixels changed.
#include <SDL.h>

#include <cstdint>
#include <unordered_set>

#include "platform/image_data.h"

namespace platform {

class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { releaseAll(); }

    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    // The image's texture with its pixels now; null when it has none.
    SDL_Texture* textureFor(const Image& image);
    // Names the image's texture for the whole run, unlike its address, which
    // a later image may reuse. Only for an image textureFor has served.
    static std::uint64_t serialOf(const Image& image);
    // Before the renderer goes: every texture is released and detached from
    // its image, which may outlive the window.
    void releaseAll();

private:
    struct Entry;
    Entry* create(Image& image);
    void release(Entry* entry);

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_set<Entry*> entries_;
};

}  // namespace platform
