/*
 * Gives each drawable image one SDL texture, built when textureFor first needs it and refreshed
 * when the image's version moves on. The entry hangs on the image through backendData and is also
 * listed in entries_, so either side can end it: the image through its releaseBackendData hook, or
 * the cache through releaseAll. The renderer must be set before the first request, and releaseAll
 * must run while that renderer still exists.
 */
#include "platform/texture_cache.h"

#include <algorithm>

namespace platform {

// An image's texture, kept in Image::backendData.
struct TextureCache::Entry {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    Image* owner = nullptr;
    std::uint64_t serial = 0;
};

namespace {
// Shared by all caches and raised before use, so the first serial is 1.
std::uint64_t textureSerials = 0;
}  // namespace

// Image::backendData is a cache the image lends to its backend, hence the
// const_cast.
SDL_Texture* TextureCache::textureFor(const Image& constImage) {
    Image& image = const_cast<Image&>(constImage);
    auto* entry = static_cast<Entry*>(image.backendData);
    if (!entry) entry = create(image);
    if (!entry) return nullptr;
    if (entry->version != image.version) {
        SDL_UpdateTexture(entry->texture, nullptr, image.pixels.data(),
                          image.sheetWidth * static_cast<int>(sizeof(std::uint32_t)));
        entry->version = image.version;
    }
    SDL_ScaleMode wanted = image.filtered() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (entry->scaleMode != wanted) {
        SDL_SetTextureScaleMode(entry->texture, wanted);
        entry->scaleMode = wanted;
    }
    return entry->texture;
}

std::uint64_t TextureCache::serialOf(const Image& image) {
    return static_cast<const Entry*>(image.backendData)->serial;
}

TextureCache::Entry* TextureCache::create(Image& image) {
    std::size_t needed = static_cast<std::size_t>(std::max(image.sheetWidth, 0)) *
                         static_cast<std::size_t>(std::max(image.sheetHeight, 0));
    // SDL reads sheetWidth * sheetHeight pixels on upload: a 64 x 32 sheet needs 2048. Negative
    // sizes count as 0 and get no texture.
    if (!renderer_ || needed == 0 || image.pixels.size() < needed) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          image.sheetWidth, image.sheetHeight);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    auto* entry = new Entry{texture, 0, SDL_ScaleModeNearest, &image, ++textureSerials};
    entries_.insert(entry);
    image.backendData = entry;
    // The hook holds this cache's address, so releaseAll must clear it before the cache goes.
    image.releaseBackendData = [this](void* data) { release(static_cast<Entry*>(data)); };
    return entry;
}

void TextureCache::release(Entry* entry) {
    // Only a listed entry is freed, and erasing it first prevents a second free.
    if (entries_.erase(entry) == 0) return;
    SDL_DestroyTexture(entry->texture);
    delete entry;
}

void TextureCache::releaseAll() {
    for (Entry* entry : entries_) {
        SDL_DestroyTexture(entry->texture);
        entry->owner->backendData = nullptr;
        entry->owner->releaseBackendData = nullptr;
        delete entry;
    }
    entries_.clear();
}

}  // namespace platform
