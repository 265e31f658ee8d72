// Pictures, strips and pixmaps: PNG decoding and encoding with libpng, and
// the CPU-side pixel sheets the backends draw from.
#include "platform/image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/background_jobs.h"
#include "platform/draw.h"
#include "platform/drawing_note.h"
#include "platform/file.h"
#include "platform/image_data.h"
#include "platform/render_backend.h"

namespace platform {

namespace {

// Larger pictures are treated as corrupt rather than risking a huge
// allocation from a damaged header.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::size_t kMaxPixels = std::size_t{1} << 26;

std::uint32_t maskColour = 0x000000u;  // RGB; the game picks magenta at start

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB
    // Owned here rather than by decodePng's frame, so a longjmp out of libpng
    // never skips a destructor.
    std::vector<png_bytep> rows;
};

// libpng writes each pixel as the bytes B, G, R, A, which on this byte
// order is the 0xAARRGGBB word the sheets hold: decoding needs no repacking.
static_assert(std::endian::native == std::endian::little);

struct MemoryReader {
    const png_byte* data;
    std::size_t size;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->offset) png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

void ignoreWarning(png_structp, png_const_charp) {}
void failDecoding(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Every colour type, bit depth and transparency chunk becomes 8-bit BGRA.
void requestBgra(png_structp png, png_infop info) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// The libpng part; returns false on any error instead of aborting.
bool decodeInto(png_structp png, png_infop info, Decoded& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    if (static_cast<std::size_t>(out.width) * out.height > kMaxPixels) return false;
    requestBgra(png, info);
    std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    if (png_get_rowbytes(png, info) != stride) return false;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    out.rows.resize(out.height);
    for (int y = 0; y < out.height; ++y)
        out.rows[y] = reinterpret_cast<png_bytep>(out.pixels.data() +
                                                  static_cast<std::size_t>(out.width) * y);
    png_read_image(png, out.rows.data());
    png_read_end(png, nullptr);
    return true;
}

bool decodePng(const void* data, std::size_t size, Decoded& out) {
    if (!data || size < 8 || png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) != 0)
        return false;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failDecoding, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{static_cast<const png_byte*>(data), size, 0};
    bool ok = info != nullptr;
    if (ok) {
        png_set_read_fn(png, &reader, readFromMemory);
        ok = decodeInto(png, info, out);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok || out.width <= 0 || out.height <= 0) return false;
    out.rows = {};
    return true;
}

bool readResolvedFile(const std::string& file, std::vector<char>& bytes) {
    if (!isRegularFileAt(file)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Game paths are relative to the data folder.
bool readFile(const std::string& path, std::vector<char>& bytes) {
    return readResolvedFile(resolvePath(path), bytes);
}

bool decodePngFile(const std::string& path, Decoded& out) {
    std::vector<char> bytes;
    return readFile(path, bytes) && decodePng(bytes.data(), bytes.size(), out);
}

void applyMask(std::vector<std::uint32_t>& pixels, std::uint32_t mask) {
    for (std::uint32_t& pixel : pixels)
        if ((pixel & 0xFFFFFFu) == mask) pixel = 0;
}

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Every chunk whole, its checksum right, ending in IEND: what a cut or
// damaged file fails, checked at a fraction of the cost of decoding it.
bool pngChunksIntact(const unsigned char* data, std::size_t size) {
    std::size_t at = 8;
    while (size - at >= 12) {
        std::uint32_t length = bigEndian32(data + at);
        if (length > size - at - 12) return false;
        const unsigned char* type = data + at + 4;
        uLong crc = crc32(0L, type, static_cast<uInt>(length + 4));
        if (crc != bigEndian32(type + 4 + length)) return false;
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

// A picture's size from its header, with the limits decoding applies, so a
// file that cannot be a picture is refused before any work is queued.
bool readPngSize(const std::vector<char>& bytes, int& width, int& height) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 24 || png_sig_cmp(data, 0, 8) != 0) return false;
    if (std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    if (!pngChunksIntact(data, bytes.size())) return false;
    std::uint32_t w = bigEndian32(data + 16), h = bigEndian32(data + 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    if (static_cast<std::size_t>(w) * h > kMaxPixels) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Copies a w x h block from (sx, sy) of the source to (dx, dy) of the
// destination, clipped to the source; the destination must hold the block.
void copyBlock(const std::uint32_t* src, int srcWidth, int srcHeight, long long sx, long long sy,
               std::uint32_t* dst, int dstWidth, long long dx, long long dy, long long w,
               long long h) {
    if (sx < 0) dx -= sx, w += sx, sx = 0;
    if (sy < 0) dy -= sy, h += sy, sy = 0;
    w = std::min(w, srcWidth - sx);
    h = std::min(h, srcHeight - sy);
    if (w <= 0 || h <= 0) return;
    for (long long row = 0; row < h; ++row) {
        const std::uint32_t* from = src + (sy + row) * srcWidth + sx;
        std::copy(from, from + w, dst + (dy + row) * dstWidth + dx);
    }
}

// The layout of a sheet for frameCount cells, `columns` cells wide, with
// no pixels yet.
ImageHandle makeSheetLayout(int cellWidth, int cellHeight, int frameCount, int columns, int flags) {
    if (cellWidth <= 0 || cellHeight <= 0 || frameCount <= 0 || columns <= 0) return nullptr;
    columns = std::min(columns, frameCount);
    int rows = (frameCount + columns - 1) / columns;
    // In floating point, so absurd arguments cannot wrap around the check.
    if (double(cellWidth) * columns * cellHeight * rows > double(kMaxPixels)) return nullptr;
    auto image = std::make_shared<Image>();
    image->cellWidth = cellWidth;
    image->cellHeight = cellHeight;
    image->columns = columns;
    image->frames = frameCount;
    image->sheetWidth = cellWidth * columns;
    image->sheetHeight = cellHeight * rows;
    image->flags = normaliseImageFlags(flags);
    return image;
}

// A blank sheet for frameCount cells, laid out `columns` cells wide.
ImageHandle makeSheet(int cellWidth, int cellHeight, int frameCount, int columns, int flags) {
    ImageHandle image = makeSheetLayout(cellWidth, cellHeight, frameCount, columns, flags);
    if (image)
        image->pixels.assign(static_cast<std::size_t>(image->sheetWidth) * image->sheetHeight, 0);
    return image;
}

// The empty sheet a strip of frameCount cells is cut into, laid out as the
// picture's own columns.
ImageHandle stripLayout(int pictureWidth, int cellWidth, int cellHeight, int firstFrame,
                        int frameCount, int flags) {
    if (cellWidth <= 0 || cellHeight <= 0 || firstFrame < 0) return nullptr;
    int columns = std::max(1, pictureWidth / cellWidth);
    return makeSheetLayout(cellWidth, cellHeight, frameCount, columns, flags);
}

// Fills the sheet with frames firstFrame.. of the decoded picture. Cells
// missing from the picture stay blank: a short strip still loads. Writes
// nothing but the sheet's pixels, so it may run on a worker.
void cutStrip(Decoded& picture, Image& sheet, int firstFrame, std::uint32_t mask) {
    if (sheet.flags & kImageMasked) applyMask(picture.pixels, mask);
    if (firstFrame == 0 && sheet.sheetWidth == picture.width) {
        // The sheet is the picture's top rows (every single picture, most
        // strips); rows past the picture's end come out blank.
        picture.pixels.resize(static_cast<std::size_t>(sheet.sheetWidth) * sheet.sheetHeight);
        sheet.pixels = std::move(picture.pixels);
        return;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(sheet.sheetWidth) *
                                      sheet.sheetHeight);
    int columns = sheet.columns;
    for (int f = 0; f < sheet.frames; ++f) {
        long long source = static_cast<long long>(firstFrame) + f;
        long long sx = source % columns * sheet.cellWidth, sy = source / columns * sheet.cellHeight;
        if (sy >= picture.height) break;
        copyBlock(picture.pixels.data(), picture.width, picture.height, sx, sy, pixels.data(),
                  sheet.sheetWidth, sheet.frameX(f), sheet.frameY(f), sheet.cellWidth,
                  sheet.cellHeight);
    }
    sheet.pixels = std::move(pixels);
}

ImageHandle stripFromPicture(Decoded& picture, int cellWidth, int cellHeight, int firstFrame,
                             int frameCount, int flags) {
    ImageHandle image =
        stripLayout(picture.width, cellWidth, cellHeight, firstFrame, frameCount, flags);
    if (image) cutStrip(picture, *image, firstFrame, maskColour);
    return image;
}

// The file is read and its size taken now, so a missing or foreign file is
// refused at once; the decoding is left to a worker, so start-up opens the
// window while the pictures decode. Drawing or locking the image waits.
ImageHandle stripFromFileLater(const std::string& path, int cellWidth, int cellHeight,
                               int firstFrame, int frameCount, int flags) {
    auto bytes = std::make_shared<std::vector<char>>();
    int width = 0, height = 0;
    if (!readFile(path, *bytes) || !readPngSize(*bytes, width, height)) return nullptr;
    // A single picture (no cell size) is one frame of its own size.
    if (cellWidth == 0 && cellHeight == 0) cellWidth = width, cellHeight = height;
    ImageHandle image = stripLayout(width, cellWidth, cellHeight, firstFrame, frameCount, flags);
    if (!image) return nullptr;
    Image* sheet = image.get();
    std::uint32_t mask = maskColour;
    image->pixelsPending = runInBackground([sheet, bytes, firstFrame, mask] {
        Decoded picture;
        if (!decodePng(bytes->data(), bytes->size(), picture)) return;
        cutStrip(picture, *sheet, firstFrame, mask);
    });
    return image;
}

// Blank sheets keep to a modest width so window textures stay within limits.
constexpr int kMaxSheetWidth = 4096;

bool writePng(std::FILE* file, const PixmapHandle& pixmap, bool withAlpha,
              std::vector<png_byte>& row) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failDecoding, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, pixmap->width, pixmap->height, 8,
                     withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        int channels = withAlpha ? 4 : 3;
        for (int y = 0; y < pixmap->height; ++y) {
            const std::uint32_t* in = pixmap->pixels.data() + std::size_t(y) * pixmap->width;
            png_byte* out = row.data();
            for (int x = 0; x < pixmap->width; ++x, out += channels) {
                out[0] = (in[x] >> 16) & 0xFF;
                out[1] = (in[x] >> 8) & 0xFF;
                out[2] = in[x] & 0xFF;
                if (withAlpha) out[3] = in[x] >> 24;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok;
}

}  // namespace

void setMaskColor(int r, int g, int b) {
    maskColour = (std::uint32_t(r & 0xFF) << 16) | (std::uint32_t(g & 0xFF) << 8) | (b & 0xFF);
}

ImageHandle loadImage(const std::string& path, int flags) {
    return stripFromFileLater(path, 0, 0, 0, 1, flags);
}

ImageHandle loadStrip(const std::string& path, int cellWidth, int cellHeight, int firstFrame,
                      int frameCount, int flags) {
    // A zero cell size would read as "the whole picture" below.
    if (cellWidth <= 0 || cellHeight <= 0) return nullptr;
    return stripFromFileLater(path, cellWidth, cellHeight, firstFrame, frameCount, flags);
}

ImageHandle loadStripFromMemory(const void* pngData, std::size_t size, int cellWidth,
                                int cellHeight, int firstFrame, int frameCount, int flags) {
    Decoded picture;
    if (!decodePng(pngData, size, picture)) return nullptr;
    return stripFromPicture(picture, cellWidth, cellHeight, firstFrame, frameCount, flags);
}

ImageHandle createImage(int width, int height, int frameCount, int flags) {
    if (width <= 0) return nullptr;
    return makeSheet(width, height, frameCount, std::max(1, kMaxSheetWidth / width), flags);
}

int imageWidth(const ImageHandle& image) { return image ? image->cellWidth : 0; }
int imageHeight(const ImageHandle& image) { return image ? image->cellHeight : 0; }
int imageFrames(const ImageHandle& image) { return image ? image->frames : 0; }

void setImageHandle(const ImageHandle& image, float x, float y) {
    if (!image) return;
    image->handleX = x;
    image->handleY = y;
}

void centreImageHandle(const ImageHandle& image) {
    if (!image) return;
    setImageHandle(image, image->cellWidth * 0.5f, image->cellHeight * 0.5f);
}

PixelLock lockImage(const ImageHandle& image, int frame) {
    PixelLock lock;
    if (!image || frame < 0 || frame >= image->frames) return lock;
    awaitPixels(*image);
    if (image->pixels.empty()) return lock;
    if (image->backendData && image->backendPixelsChanging)
        image->backendPixelsChanging(image->backendData);
    lock.pixels = image->pixels.data() +
                  static_cast<std::size_t>(image->frameY(frame)) * image->sheetWidth +
                  image->frameX(frame);
    lock.pitch = image->sheetWidth;
    lock.width = image->cellWidth;
    lock.height = image->cellHeight;
    return lock;
}

void unlockImage(const ImageHandle& image) {
    if (image) ++image->version;
}

namespace {

// Pixmaps asked for ahead of time, by path: their decoding runs on a worker
// until loadPixmap takes them.
struct PrefetchedPixmap {
    std::shared_ptr<BackgroundJob> job;
    Decoded picture;
    bool decoded = false;
};
std::map<std::string, std::shared_ptr<PrefetchedPixmap>> prefetched;

}  // namespace

void prefetchPixmap(const std::string& path) {
    if (prefetched.count(path)) return;
    auto entry = std::make_shared<PrefetchedPixmap>();
    PrefetchedPixmap* raw = entry.get();
    // Resolved here: the folder layers belong to the game's thread.
    std::string file = resolvePath(path);
    entry->job = runInBackground([raw, file] {
        std::vector<char> bytes;
        raw->decoded =
            readResolvedFile(file, bytes) && decodePng(bytes.data(), bytes.size(), raw->picture);
    });
    prefetched[path] = entry;
}

PixmapHandle loadPixmap(const std::string& path) {
    Decoded picture;
    auto early = prefetched.find(path);
    if (early != prefetched.end()) {
        std::shared_ptr<PrefetchedPixmap> entry = early->second;
        prefetched.erase(early);
        entry->job->finish();
        if (!entry->decoded) return nullptr;
        picture = std::move(entry->picture);
    } else if (!decodePngFile(path, picture)) {
        return nullptr;
    }
    auto pixmap = std::make_shared<Pixmap>();
    pixmap->width = picture.width;
    pixmap->height = picture.height;
    pixmap->pixels = std::move(picture.pixels);
    return pixmap;
}

PixmapHandle createPixmap(int width, int height) {
    if (width <= 0 || height <= 0 || std::size_t(width) * height > kMaxPixels) return nullptr;
    auto pixmap = std::make_shared<Pixmap>();
    pixmap->width = width;
    pixmap->height = height;
    // Opaque black, like a fresh RGB picture.
    pixmap->pixels.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
    return pixmap;
}

int pixmapWidth(const PixmapHandle& pixmap) { return pixmap ? pixmap->width : 0; }
int pixmapHeight(const PixmapHandle& pixmap) { return pixmap ? pixmap->height : 0; }
std::uint32_t* pixmapPixels(const PixmapHandle& pixmap) {
    return pixmap ? pixmap->pixels.data() : nullptr;
}

ImageHandle imageFromPixmap(const PixmapHandle& pixmap, int x, int y, int width, int height,
                            int flags) {
    if (!pixmap) return nullptr;
    ImageHandle image = makeSheet(width, height, 1, 1, flags);
    if (!image) return nullptr;
    copyBlock(pixmap->pixels.data(), pixmap->width, pixmap->height, x, y, image->pixels.data(),
              width, 0, 0, width, height);
    if (image->flags & kImageMasked) applyMask(image->pixels, maskColour);
    return image;
}

PixmapHandle grabBackBuffer() {
    RenderBackend* backend = activeBackend();
    if (!backend) return nullptr;
    PixmapHandle pixmap = createPixmap(backend->width(), backend->height());
    if (!pixmap) return nullptr;
    backend->readBackBuffer(pixmap->pixels);
    pixmap->pixels.resize(static_cast<std::size_t>(pixmap->width) * pixmap->height, 0xFF000000u);
    return pixmap;
}

// A pixmap is raw pixels: drawn one to one, untouched by colour, alpha,
// scale and rotation; only the blend mode applies. The temporary image
// releases its backend copy when it goes.
void drawPixmap(const PixmapHandle& pixmap, float x, float y) {
    noteDrawing();
    RenderBackend* backend = activeBackend();
    if (!backend || !pixmap || pixmap->width <= 0 || pixmap->height <= 0) return;
    Image image;
    image.sheetWidth = image.cellWidth = pixmap->width;
    image.sheetHeight = image.cellHeight = pixmap->height;
    image.pixels = pixmap->pixels;
    SpriteQuad quad;
    quad.image = &image;
    quad.srcW = pixmap->width;
    quad.srcH = pixmap->height;
    quad.dstX = x;
    quad.dstY = y;
    quad.dstW = static_cast<float>(pixmap->width);
    quad.dstH = static_cast<float>(pixmap->height);
    Tint tint;
    tint.blend = getBlend();
    backend->drawSprite(quad, tint);
}

bool savePixmapPng(const PixmapHandle& pixmap, const std::string& path) {
    if (!pixmap || pixmap->width <= 0 || pixmap->height <= 0) return false;
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    bool withAlpha = std::any_of(pixmap->pixels.begin(), pixmap->pixels.end(),
                                 [](std::uint32_t p) { return (p >> 24) != 0xFF; });
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::vector<png_byte> row(static_cast<std::size_t>(pixmap->width) * 4);
    bool ok = writePng(file, pixmap, withAlpha, row);
    ok = (std::fclose(file) == 0) && ok;
    return ok;
}

}  // namespace platform
