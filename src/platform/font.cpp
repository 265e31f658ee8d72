// Image fonts: every byte 32..255 rasterised once into a strip of equal
// cells, then drawn glyph by glyph as ordinary sprites, so text follows the
// colour, alpha, scale and rotation like any picture.
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/background_jobs.h"
#include "platform/draw.h"
#include "platform/file.h"
#include "platform/image.h"
#include "platform/image_data.h"

namespace platform {

// Built whole by buildFont or makeBuiltInFont and only read afterwards. Both tables are indexed by
// the raw byte; entries below 32 keep frame -1 and advance 0, so control bytes draw nothing and
// take no room.
struct Font {
    ImageHandle atlas;               // one cell per glyph, white with alpha = coverage
    std::array<int, 256> frame{};    // atlas frame of each byte, -1: nothing to draw
    std::array<int, 256> advance{};  // pen advance in pixels
    int lineHeight = 0;
    // Where a cell's top-left corner sits relative to the pen position on
    // the text's top edge; glyphs may reach left of the pen or above the top.
    int cellOffsetX = 0;
    // Neither offset is above zero, because commonCell starts its minimums at 0; the built-in font
    // leaves both at 0.
    int cellOffsetY = 0;
};

namespace {

constexpr int kFirstByte = 32;
constexpr int kLastByte = 255;
// 255 - 32 + 1 = 224 cells; cell i belongs to byte 32 + i in both kinds of font.
constexpr int kGlyphCount = kLastByte - kFirstByte + 1;
constexpr std::uint32_t kWhite = 0x00FFFFFFu;

// Empty means the built-in font, which activeFont puts in its place. The handle shares ownership,
// so a selected font lives on after its loader drops it.
FontHandle selected;

// ---------------------------------------------------------------------------
// TrueType fonts

struct RasterGlyph {
    // top counts downwards from the text's top edge, so it is negative for a glyph that rises
    // above the ascent.
    int left = 0, top = 0;  // cell position relative to the pen on the text top
    int width = 0, height = 0;
    int advance = 0;
    // Row by row without padding, width * height values from 0 (clear) to 255 (solid).
    std::vector<std::uint8_t> coverage;
};

// Made on the first call and kept. A failed start is kept too, as nullptr, which rasteriseFile
// turns into an empty handle. Only loadFont's direct path uses this library.
FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) made = nullptr;
        return made;
    }();
    return library;
}

std::uint8_t bitmapCoverage(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
    // The row number is made signed first: an unsigned value times a negative pitch would wrap
    // round.
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    // One bit a pixel, the leftmost in the highest bit: x = 10 reads byte 1 with mask 0x80 >> 2 =
    // 0x20.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    // Stretches the bitmap's own grey range to 0..255: with 256 greys a value stays as it is, with
    // 5 greys a 2 becomes 2 * 255 / 4 = 127. Requiring more than one grey keeps the divisor above
    // zero.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.num_grays > 1)
        return static_cast<std::uint8_t>(row[x] * 255 / (bitmap.num_grays - 1));
    return 0;
}

// On failure the glyph keeps its zeros, which later reads as a byte with no picture and no width.
// A character the face lacks is not a failure: FreeType then loads the face's missing-character
// glyph.
bool rasterise(FT_Face face, int code, bool smooth, int ascent, RasterGlyph& glyph) {
    // The target decides between grey levels and one-bit pixels; bitmapCoverage reads both
    // layouts.
    FT_Int32 load = FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), load) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    // FreeType measures bitmap_top upwards from the baseline, the cells downwards from the text's
    // top. With ascent 14, a bitmap_top of 10 gives 4 and one of 16 gives -2.
    glyph.top = ascent - slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    // The advance is in 64ths of a pixel, and adding 32 rounds to the nearest: 620 becomes 652 >>
    // 6 = 10.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    // The pixels must be copied out here, since the face has one glyph slot and the next
    // FT_Load_Char overwrites it.
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[y * glyph.width + x] = bitmapCoverage(bitmap, x, y);
    return true;
}

// The minimums are inclusive and the maximums exclusive, so max - min is the size. The starting
// values keep a font of blank glyphs at one pixel or more each way.
struct CellBounds {
    int minX = 0, minY = 0, maxX = 1, maxY = 1;
};

// One cell size that holds every glyph at its place relative to the pen.
CellBounds commonCell(const std::vector<RasterGlyph>& glyphs, int lineHeight) {
    CellBounds b;
    b.maxY = std::max(1, lineHeight);
    for (const RasterGlyph& g : glyphs) {
        // A blank glyph still has a position, which must not stretch the cell.
        if (g.width == 0 || g.height == 0) continue;
        // For a line height of 18, a glyph at left -1, top 3, 9 wide and 17 high gives x from -1
        // to 8 and y from 0 to 20: a cell of 9 x 20.
        b.minX = std::min(b.minX, g.left);
        b.minY = std::min(b.minY, g.top);
        b.maxX = std::max(b.maxX, g.left + g.width);
        b.maxY = std::max(b.maxY, g.top + g.height);
    }
    return b;
}

// The cell must come from commonCell over a set that includes this glyph, or the writes would run
// into neighbouring cells. Pixels outside the glyph keep the zero that createImage gave them.
void paintGlyph(const RasterGlyph& glyph, const PixelLock& lock, const CellBounds& cell) {
    // Moves pen-relative positions into the cell: with minX -2, a glyph at left 1 starts in column
    // 3. drawString adds the same minimum back through cellOffsetX and cellOffsetY.
    int ox = glyph.left - cell.minX, oy = glyph.top - cell.minY;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            std::uint32_t alpha = glyph.coverage[y * glyph.width + x];
            lock.pixels[(oy + y) * lock.pitch + ox + x] = (alpha << 24) | kWhite;
        }
}

// Needs kGlyphCount glyphs in byte order. prefetchFont brings this onto a worker, so it must not
// touch state of the game's thread, such as the selected font.
FontHandle buildFont(const std::vector<RasterGlyph>& glyphs, int lineHeight, bool smooth) {
    CellBounds cell = commonCell(glyphs, lineHeight);
    int flags = smooth ? kImageFiltered : 0;
    ImageHandle atlas =
        createImage(cell.maxX - cell.minX, cell.maxY - cell.minY, kGlyphCount, flags);
    if (!atlas) return nullptr;
    auto font = std::make_shared<Font>();
    font->atlas = atlas;
    font->lineHeight = lineHeight;
    font->cellOffsetX = cell.minX;
    font->cellOffsetY = cell.minY;
    font->frame.fill(-1);
    for (int i = 0; i < kGlyphCount; ++i) {
        const RasterGlyph& glyph = glyphs[i];
        // Set before the blank test, so a space moves the pen although it has no frame.
        font->advance[kFirstByte + i] = glyph.advance;
        if (glyph.width == 0 || glyph.height == 0) continue;
        font->frame[kFirstByte + i] = i;
        paintGlyph(glyph, lockImage(atlas, i), cell);
    }
    // One unlock after the loop raises the atlas's version once for all the frames painted.
    unlockImage(atlas);
    return font;
}

FontHandle rasteriseFace(FT_Face face, int pixelSize, bool smooth) {
    // A width of 0 tells FreeType to use the height for both. The metrics read below are those of
    // this size, so it has to be set first.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    const FT_Size_Metrics& metrics = face->size->metrics;
    int ascent = static_cast<int>((metrics.ascender + 32) >> 6);
    // The descender is negative below the baseline, so subtracting it adds its depth. Ascender 900
    // and descender -250, in 64ths, give (1150 + 32) >> 6 = 18, and the ascent above gives 14.
    int lineHeight = static_cast<int>((metrics.ascender - metrics.descender + 32) >> 6);
    // Texts are Latin-1, whose bytes are the first 256 Unicode code points.
    std::vector<RasterGlyph> glyphs(kGlyphCount);
    // The result is ignored on purpose: a character that fails costs only itself, not the font.
    for (int i = 0; i < kGlyphCount; ++i)
        rasterise(face, kFirstByte + i, smooth, ascent, glyphs[i]);
    return buildFont(glyphs, lineHeight, smooth);
}

// ---------------------------------------------------------------------------
// The built-in font: 5 x 7 dots for ASCII 32..126, drawn at twice the size so
// it reads like the 18-pixel game font it stands in for. Each glyph is seven
// rows, bit 4 the leftmost dot.

constexpr int kDotsWide = 5;
constexpr int kDotsHigh = 7;
constexpr int kDotSize = 2;
// One empty dot to the right and one below separate letters and lines: (5 + 1) * 2 = 12 pixels
// across, (7 + 1) * 2 = 16 down.
constexpr int kBuiltInAdvance = (kDotsWide + 1) * kDotSize;
constexpr int kBuiltInLine = (kDotsHigh + 1) * kDotSize;

using DotRows = std::array<std::uint8_t, kDotsHigh>;

constexpr DotRows kUnknownGlyph = {0x1F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F};

// The order is the index: byte b is entry b - 32, so 'A' (65) is entry 33, and 126 - 32 + 1 makes
// 95 entries.
constexpr std::array<DotRows, 95> kAsciiDots = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // space
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04},  // !
    {0x0A, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00},  // "
    {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A},  // #
    {0x04, 0x0F, 0x14, 0x0E, 0x05, 0x1E, 0x04},  // $
    {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03},  // %
    {0x08, 0x14, 0x14, 0x08, 0x15, 0x12, 0x0D},  // &
    {0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00},  // '
    {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02},  // (
    {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08},  // )
    {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00},  // *
    {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00},  // +
    {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08},  // ,
    {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00},  // -
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C},  // .
    {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10},  // /
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00},  // :
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x04, 0x08},  // ;
    {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02},  // <
    {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00},  // =
    {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08},  // >
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04},  // ?
    {0x0E, 0x11, 0x17, 0x15, 0x17, 0x10, 0x0E},  // @
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // C
    {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},  // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // F
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // G
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // I
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // J
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // L
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // M
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},  // N
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // P
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // Q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // S
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // T
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // U
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // V
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // W
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // X
    {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04},  // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // Z
    {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E},  // [
    {0x10, 0x10, 0x08, 0x04, 0x02, 0x01, 0x01},  // backslash
    {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E},  // ]
    {0x04, 0x0A, 0x11, 0x00, 0x00, 0x00, 0x00},  // ^
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F},  // _
    {0x08, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00},  // `
    {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F},  // a
    {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1E},  // b
    {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E},  // c
    {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F},  // d
    {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E},  // e
    {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08},  // f
    {0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E},  // g
    {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11},  // h
    {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E},  // i
    {0x02, 0x00, 0x06, 0x02, 0x02, 0x12, 0x0C},  // j
    {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12},  // k
    {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // l
    {0x00, 0x00, 0x1A, 0x15, 0x15, 0x11, 0x11},  // m
    {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11},  // n
    {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E},  // o
    {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10},  // p
    {0x00, 0x00, 0x0D, 0x13, 0x0F, 0x01, 0x01},  // q
    {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10},  // r
    {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E},  // s
    {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06},  // t
    {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D},  // u
    {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04},  // v
    {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A},  // w
    {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11},  // x
    {0x00, 0x00, 0x11, 0x11, 0x0F, 0x01, 0x0E},  // y
    {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F},  // z
    {0x02, 0x04, 0x04, 0x08, 0x04, 0x04, 0x02},  // {
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // |
    {0x08, 0x04, 0x04, 0x02, 0x04, 0x04, 0x08},  // }
    {0x00, 0x00, 0x08, 0x15, 0x02, 0x00, 0x00},  // ~
}};

const DotRows& builtInDots(int byte) {
    if (byte >= 32 && byte <= 126) return kAsciiDots[byte - 32];
    return kUnknownGlyph;
}

// Fills 10 x 14 pixels of the 12 x 16 cell; the spacing strip at the right and bottom stays clear
// from createImage.
void paintDots(const DotRows& dots, const PixelLock& lock) {
    for (int y = 0; y < kDotsHigh * kDotSize; ++y)
        for (int x = 0; x < kDotsWide * kDotSize; ++x) {
            // Integer division makes each dot a 2 x 2 block: pixel (3, 5) reads row 2 with mask
            // 0x10 >> 1, the second dot from the left.
            bool on = dots[y / kDotSize] & (0x10 >> (x / kDotSize));
            lock.pixels[y * lock.pitch + x] = on ? (0xFF000000u | kWhite) : 0;
        }
}

// Needs neither FreeType nor a file, so text can be drawn before a font is loaded or after loading
// fails.
FontHandle makeBuiltInFont() {
    ImageHandle atlas = createImage(kBuiltInAdvance, kBuiltInLine, kGlyphCount, 0);
    auto font = std::make_shared<Font>();
    font->atlas = atlas;
    font->lineHeight = kBuiltInLine;
    font->frame.fill(-1);
    for (int i = 0; i < kGlyphCount; ++i) {
        int byte = kFirstByte + i;
        font->advance[byte] = kBuiltInAdvance;
        if (byte == ' ') continue;
        font->frame[byte] = i;
        paintDots(builtInDots(byte), lockImage(atlas, i));
    }
    unlockImage(atlas);
    return font;
}

// The built-in font is made on the first call, whichever font is selected. The reference holds
// only while that font stays selected, so callers use it within one call and don't store it.
const Font& activeFont() {
    static const FontHandle builtIn = makeBuiltInFont();
    return selected ? *selected : *builtIn;
}

}  // namespace

namespace {

// A worker has a FreeType library of its own: one library must never be
// used by two threads at once.
FontHandle rasteriseFile(FT_Library library, const std::string& resolvedPath, int pixelSize,
                         bool smooth) {
    if (!library || pixelSize <= 0) return nullptr;
    FT_Face face = nullptr;
    // Checked before FreeType opens the path, so that only a regular file gets that far.
    if (!isRegularFileAt(resolvedPath)) return nullptr;
    if (FT_New_Face(library, resolvedPath.c_str(), 0, &face) != 0) return nullptr;
    FontHandle font = rasteriseFace(face, pixelSize, smooth);
    // The face can go now: the font holds its own copy of the pixels and metrics.
    FT_Done_Face(face);
    return font;
}

// The worker writes the font and loadFont reads it only after finishing the job. An empty font
// then means that rasterising failed.
struct PrefetchedFont {
    std::shared_ptr<BackgroundJob> job;
    FontHandle font;
};
using FontKey = std::tuple<std::string, int, bool>;
// Keyed by the path as the caller gave it, before resolving, so loadFont must use the same
// spelling, size and smoothing to find the entry.
std::map<FontKey, std::shared_ptr<PrefetchedFont>> prefetchedFonts;

}  // namespace

void prefetchFont(const std::string& path, int pixelSize, bool smooth) {
    FontKey key{path, pixelSize, smooth};
    // A repeated request does nothing while the first result waits to be taken.
    if (pixelSize <= 0 || prefetchedFonts.count(key)) return;
    auto entry = std::make_shared<PrefetchedFont>();
    // Paths are resolved here: the folder layers belong to the game's thread.
    entry->job = runInBackground([entry, resolved = resolvePath(path), pixelSize, smooth] {
        FT_Library library = nullptr;
        // The font stays empty, and loadFont hands that failure on without trying again.
        if (FT_Init_FreeType(&library) != 0) return;
        entry->font = rasteriseFile(library, resolved, pixelSize, smooth);
        FT_Done_FreeType(library);
    });
    prefetchedFonts[key] = entry;
}

FontHandle loadFont(const std::string& path, int pixelSize, bool smooth) {
    auto found = prefetchedFonts.find(FontKey{path, pixelSize, smooth});
    if (found != prefetchedFonts.end()) {
        // Holds the entry before it is erased from the map, which would otherwise drop the
        // reference used below.
        std::shared_ptr<PrefetchedFont> entry = found->second;
        // A result is taken once; a later load with the same key rasterises anew.
        prefetchedFonts.erase(found);
        // Has to come before the font is read, because until then the worker may still be writing
        // it.
        entry->job->finish();
        return entry->font;
    }
    return rasteriseFile(freetype(), resolvePath(path), pixelSize, smooth);
}

void setFont(const FontHandle& font) { selected = font; }
// Empty while the built-in font is in use; handing the result back to setFont restores either
// state.
FontHandle currentFont() { return selected; }

int textWidth(const std::string& text) {
    const Font& font = activeFont();
    int width = 0;
    // The unsigned type matters: byte 0xE9 as a signed char would index at -23. A line break adds
    // nothing, so several lines are summed as one.
    for (unsigned char byte : text) width += font.advance[byte];
    return width;
}

int textHeight() { return activeFont().lineHeight; }

// Each glyph is placed along the text's baseline direction: its offset from
// (x, y) is scaled, then turned with the drawing rotation, so a rotated text
// stays one piece turning about its top-left corner.
void drawString(const std::string& text, float x, float y) {
    const Font& font = activeFont();
    if (!font.atlas) return;
    float sx = scaleX(), sy = scaleY();
    double radians = getRotation() * 3.14159265358979323846 / 180.0;
    float cosine = static_cast<float>(std::cos(radians));
    float sine = static_cast<float>(std::sin(radians));
    // Counted in unscaled pixels and scaled per glyph, so rounding does not add up along the text.
    int pen = 0;
    for (unsigned char byte : text) {
        int frame = font.frame[byte];
        if (frame >= 0) {
            // With pen 12, cell offset -1 and scale 2, ox is 22; with cellOffsetY 0, a quarter
            // turn (cosine 0, sine 1) puts that glyph at (x, y + 22).
            float ox = (pen + font.cellOffsetX) * sx, oy = font.cellOffsetY * sy;
            drawImage(font.atlas, x + ox * cosine - oy * sine, y + ox * sine + oy * cosine, frame);
        }
        // Bytes without a frame advance too, which is what leaves the gap for a space.
        pen += font.advance[byte];
    }
}

}  // namespace platform
