// PNG loading, masking, strips, locking and pixmaps.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/image.h"

namespace {

using platform::ImageHandle;
using platform::PixmapHandle;
namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// A minimal PNG writer (stored deflate blocks), so the tests can make the
// colour types the game's own writer never produces: palette, grey, 16-bit.

std::uint32_t crc32(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    // The CRC-32 that PNG uses, one bit at a time: it starts with all ones and is inverted at the
    // end. Counting begins at `from`, so a caller can leave earlier bytes of the buffer out.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied just when a 1 is shifted out, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers high byte first, so a width of 6 becomes 00 00 00 06.
void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xFF);
}

void putChunk(std::vector<std::uint8_t>& png, const char* type,
              const std::vector<std::uint8_t>& data) {
    putBig32(png, static_cast<std::uint32_t>(data.size()));
    // Taken after the length was written, because a chunk's checksum covers its type and data but
    // not its length. Moving this line up would make each chunk invalid.
    std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    putBig32(png, crc32(png, start));
}

// Wraps the bytes in a zlib stream without compressing them: a two-byte header, stored blocks,
// then the Adler-32 sum of the raw bytes. The tests thus need no compression library to make a
// picture.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t pos = 0;
    // The body runs once even for empty input, since a deflate stream needs at least one block
    // marked as the last.
    do {
        // A stored block gives its length in 16 bits, so longer data is split at 65535 bytes.
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        out.push_back(pos + n == raw.size() ? 1 : 0);
        // The length goes low byte first and is followed by its complement, which decoders
        // compare: 7 bytes give 07 00 F8 FF.
        out.push_back(n & 0xFF), out.push_back(n >> 8);
        out.push_back(~n & 0xFF), out.push_back((~n >> 8) & 0xFF);
        out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;
    // Both sums are reduced modulo 65521, the largest prime below 65536, so each fits its half of
    // the result. The sum b must use the a just updated.
    for (std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    putBig32(out, (b << 16) | a);
    return out;
}

// Filled by position in the tests, so the order of the fields matters. Nothing compares the rows
// with the stated size, which lets tests build pictures whose header promises more data than they
// hold.
struct RawPng {
    int width, height, bitDepth, colourType;
    std::vector<std::vector<std::uint8_t>> rows;  // packed sample bytes, no filter byte
    std::vector<std::uint8_t> palette;            // PLTE payload
    std::vector<std::uint8_t> transparency;       // tRNS payload
};

std::vector<std::uint8_t> encodePng(const RawPng& picture) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<std::uint8_t> header;
    putBig32(header, picture.width);
    putBig32(header, picture.height);
    // Five single bytes complete the 13-byte header. The three zeros are the compression method,
    // the filter method and no interlacing.
    header.insert(header.end(),
                  {std::uint8_t(picture.bitDepth), std::uint8_t(picture.colourType), 0, 0, 0});
    putChunk(png, "IHDR", header);
    // PNG wants the palette before the transparency and both before the picture data. An empty
    // vector means the chunk is left out altogether, not written with length zero.
    if (!picture.palette.empty()) putChunk(png, "PLTE", picture.palette);
    if (!picture.transparency.empty()) putChunk(png, "tRNS", picture.transparency);
    std::vector<std::uint8_t> raw;
    for (const auto& row : picture.rows) {
        // Each row starts with its filter type, and 0 means the samples are stored as they are.
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    return png;
}

// ---------------------------------------------------------------------------

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests running side by side in separate
        // processes do not share files. Removing it first clears what an interrupted run left
        // behind.
        dir = fs::temp_directory_path() /
              ("zorvinks_image_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The mask colour belongs to the platform and not to one image, and a test below changes
        // it. Setting it here keeps that change from reaching the tests that expect magenta.
        platform::setMaskColor(255, 0, 255);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::string path = (dir / name).string();
        // The stream is a temporary and closes at the end of this statement, so the bytes are in
        // the file before the caller gets its path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    // A PNG written by the platform itself from 0xAARRGGBB pixels.
    std::string savePicture(const std::string& name, int w, int h,
                            const std::vector<std::uint32_t>& pixels) {
        PixmapHandle pixmap = platform::createPixmap(w, h);
        // The copy takes its length from the vector, so `pixels` must hold no more than w * h
        // values or it runs past the pixmap.
        std::copy(pixels.begin(), pixels.end(), platform::pixmapPixels(pixmap));
        std::string path = (dir / name).string();
        EXPECT_TRUE(platform::savePixmapPng(pixmap, path));
        return path;
    }

    // Reads one pixel through a lock. The pitch counts pixels, not bytes, because it is added to a
    // 32-bit pointer. The result is not tested for null, so the frame must exist and the picture
    // must have decoded.
    static std::uint32_t pixel(const ImageHandle& image, int frame, int x, int y) {
        platform::PixelLock lock = platform::lockImage(image, frame);
        return lock.pixels[y * lock.pitch + x];
    }

    fs::path dir;
};

constexpr std::uint32_t kMagenta = 0xFFFF00FFu;
// One step of red away from the mask colour, to show that masking compares exactly and allows no
// tolerance.
constexpr std::uint32_t kNearMagenta = 0xFFFE00FFu;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kHalfBlue = 0x800000FFu;

TEST_F(ImageTest, SavedPixmapLoadsBackExactly) {
    // The half-transparent blue has to come back bit for bit, so colours may not be altered by
    // their alpha on the way. The second set is fully opaque and covers pictures that need no
    // alpha.
    std::vector<std::uint32_t> rgba = {kRed, kHalfBlue, 0x00000000u, 0xFF123456u};
    std::vector<std::uint32_t> rgb = {kRed, 0xFF00FF00u, 0xFF0000FFu, 0xFF123456u};
    for (const auto& pixels : {rgba, rgb}) {
        PixmapHandle loaded = platform::loadPixmap(savePicture("p.png", 2, 2, pixels));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(platform::pixmapWidth(loaded), 2);
        EXPECT_EQ(platform::pixmapHeight(loaded), 2);
        std::vector<std::uint32_t> got(platform::pixmapPixels(loaded),
                                       platform::pixmapPixels(loaded) + 4);
        EXPECT_EQ(got, pixels);
    }
}

TEST_F(ImageTest, MaskedFlagClearsExactMaskColourOnly) {
    std::string path = savePicture("mask.png", 3, 1, {kMagenta, kNearMagenta, kRed});
    struct Case {
        int flags;
        std::uint32_t expectMagenta;
    };
    for (Case c : {Case{platform::kImageMasked, 0u}, Case{platform::kImageDefaultFlags, 0u},
                   Case{platform::kImageFiltered, kMagenta}}) {
        ImageHandle image = platform::loadImage(path, c.flags);
        ASSERT_TRUE(image);
        // Compares the alpha alone, which leaves open what colour a masked pixel keeps. With the
        // filtered flag by itself the magenta stays opaque, so FF is expected there and 00 in the
        // other two cases.
        EXPECT_EQ(pixel(image, 0, 0, 0) >> 24, c.expectMagenta >> 24) << "flags " << c.flags;
        EXPECT_EQ(pixel(image, 0, 1, 0), kNearMagenta);
        EXPECT_EQ(pixel(image, 0, 2, 0), kRed);
    }
}

TEST_F(ImageTest, MaskColourIsConfigurable) {
    std::string path = savePicture("mask2.png", 2, 1, {kMagenta, kRed});
    // Set before loading, since the load below is what applies it. Red now becomes transparent,
    // while magenta passes unchanged.
    platform::setMaskColor(255, 0, 0);
    ImageHandle image = platform::loadImage(path, platform::kImageMasked);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixel(image, 0, 0, 0), kMagenta);
    EXPECT_EQ(pixel(image, 0, 1, 0) >> 24, 0u);
}

TEST_F(ImageTest, EveryColourTypeDecodesToArgb) {
    struct Case {
        const char* name;
        RawPng png;
        std::vector<std::uint32_t> expect;
    };
    // Expected values are 0xAARRGGBB. In the first case tRNS covers index 0 alone, so index 1
    // stays opaque. The 2-bit byte 00011000 splits into indices 0, 1, 2 and two unused bits.
    // Sixteen-bit samples keep their high byte, so 12 00, 34 FF, 56 80 gives 123456.
    std::vector<Case> cases = {
        {"palette with tRNS",
         {2, 1, 8, 3, {{0, 1}}, {255, 0, 255, 10, 20, 30}, {0x40}},
         {0x40FF00FFu, 0xFF0A141Eu}},
        {"palette 2-bit",
         {3, 1, 2, 3, {{0b00011000}}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
         {0xFF010203u, 0xFF040506u, 0xFF070809u}},
        {"grey 8", {2, 1, 8, 0, {{0x00, 0x80}}, {}, {}}, {0xFF000000u, 0xFF808080u}},
        {"grey 1-bit", {2, 1, 1, 0, {{0b10000000}}, {}, {}}, {0xFFFFFFFFu, 0xFF000000u}},
        {"grey + alpha", {1, 1, 8, 4, {{0x20, 0x90}}, {}, {}}, {0x90202020u}},
        {"rgb 16-bit",
         {1, 1, 16, 2, {{0x12, 0x00, 0x34, 0xFF, 0x56, 0x80}}, {}, {}},
         {0xFF123456u}},
        {"rgba 8", {1, 1, 8, 6, {{1, 2, 3, 4}}, {}, {}}, {0x04010203u}},
    };
    for (const Case& c : cases) {
        std::string path = writeBytes("t.png", encodePng(c.png));
        // Flags of 0 switch masking off, otherwise the magenta entry of the first palette would
        // lose its alpha of 0x40.
        ImageHandle image = platform::loadImage(path, 0);
        ASSERT_TRUE(image) << c.name;
        ASSERT_EQ(platform::imageWidth(image), c.png.width) << c.name;
        for (int x = 0; x < c.png.width; ++x)
            EXPECT_EQ(pixel(image, 0, x, 0), c.expect[x]) << c.name << " x " << x;
    }
}

TEST_F(ImageTest, PaletteMagentaIsMasked) {
    // The stored samples are just the indices 0 and 1, so the mask has to be compared with the
    // colour looked up in the palette.
    RawPng png{2, 1, 8, 3, {{0, 1}}, {255, 0, 255, 0, 255, 0}, {}};
    ImageHandle image = platform::loadImage(writeBytes("pal.png", encodePng(png)), -1);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixel(image, 0, 0, 0) >> 24, 0u);
    EXPECT_EQ(pixel(image, 0, 1, 0), 0xFF00FF00u);
}

TEST_F(ImageTest, DamagedFilesGiveEmptyHandles) {
    std::string good = savePicture("good.png", 8, 8, std::vector<std::uint32_t>(64, kRed));
    std::ifstream in(good, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 40u);
    // The cuts fall at different stages: nothing at all, inside the 8-byte signature, inside the
    // header chunk, just after it, one byte before the 12-byte end chunk, and in the last
    // checksum. Even a picture whose data is complete must be refused if its ending is not.
    for (std::size_t keep : {std::size_t{0}, std::size_t{7}, std::size_t{20}, std::size_t{40},
                             bytes.size() - 13, bytes.size() - 1}) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + keep);
        std::string path = writeBytes("cut.png", cut);
        EXPECT_FALSE(platform::loadImage(path, -1)) << "kept " << keep;
        EXPECT_FALSE(platform::loadPixmap(path)) << "kept " << keep;
        EXPECT_FALSE(platform::loadStripFromMemory(cut.data(), cut.size(), 4, 4, 0, 1, -1));
    }
    std::vector<std::uint8_t> flipped = bytes;
    flipped[bytes.size() / 2] ^= 0x5A;  // breaks the IDAT checksum
    EXPECT_FALSE(platform::loadImage(writeBytes("bad.png", flipped), -1));
    EXPECT_FALSE(platform::loadImage(writeBytes("text.png", {'h', 'e', 'l', 'l', 'o'}), -1));
    EXPECT_FALSE(platform::loadImage((dir / "missing.png").string(), -1));
}

// Decoding happens on a worker after the file was checked: whole chunks
// with good checksums but too little picture data load, and then hold no
// pixels, so they are neither drawn nor handed out for writing.
TEST_F(ImageTest, APictureThatFailsLateHoldsNoPixels) {
    // Four rows of four RGB pixels need 4 * (1 + 12) = 52 bytes with their filter bytes, and the
    // single row given supplies 13.
    RawPng shortData{4, 4, 8, 2, {{255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0}}, {}, {}};
    ImageHandle image = platform::loadImage(writeBytes("short.png", encodePng(shortData)), 0);
    // The handle is valid and knows its width from the header. The failure shows up at the lock,
    // so code that writes to pixels must test the pointer and not just the handle.
    ASSERT_TRUE(image);
    EXPECT_EQ(platform::imageWidth(image), 4);
    EXPECT_EQ(platform::lockImage(image, 0).pixels, nullptr);
}

// A picture let go before its decoding ran, or while it runs, takes its
// work with it (the address sanitizer build checks for stray writes).
TEST_F(ImageTest, PicturesDroppedWhileDecodingAreSafe) {
    std::string path = savePicture("big.png", 256, 256, std::vector<std::uint32_t>(65536, kRed));
    for (int round = 0; round < 50; ++round) {
        // The handle goes out of scope at the end of each round, with the work for its 256 frames
        // possibly still waiting or running. Fifty rounds make it likely that different moments
        // are hit.
        ImageHandle dropped = platform::loadStrip(path, 16, 16, 0, 256, -1);
        ASSERT_TRUE(dropped);
    }
    ImageHandle kept = platform::loadStrip(path, 16, 16, 0, 256, -1);
    // Frame 255 is the last of 16 by 16 cells, and its pixel (15, 15) is the picture's corner at
    // (255, 255), so the whole picture must have been decoded by the time the lock returns.
    EXPECT_EQ(pixel(kept, 255, 15, 15), kRed);
}

// A pixmap decoded ahead of time is the same pixmap; a missing or damaged
// file still gives none, and taking it once uses the early copy up.
TEST_F(ImageTest, PrefetchedPixmapsAreTheSame) {
    std::vector<std::uint32_t> pixels = {kRed,        0x80112233u, 0xFF00FF00u,
                                         0x00000000u, 0xFFFFFFFFu, 0x7F0000FFu};
    std::string path = savePicture("ahead.png", 3, 2, pixels);
    std::string damaged = writeBytes("damaged.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    for (const std::string& file : {path, damaged, (dir / "missing.png").string()}) {
        // Loaded before any prefetch, so this is the ordinary result that the early copy is
        // measured against.
        PixmapHandle plain = platform::loadPixmap(file);
        platform::prefetchPixmap(file);
        // Asking twice must not leave a second copy waiting. If it did, the load after the file is
        // overwritten would still succeed.
        platform::prefetchPixmap(file);
        PixmapHandle early = platform::loadPixmap(file);
        ASSERT_EQ(bool(plain), bool(early)) << file;
        if (!plain) continue;
        std::vector<std::uint32_t> a(platform::pixmapPixels(plain),
                                     platform::pixmapPixels(plain) + 6);
        std::vector<std::uint32_t> b(platform::pixmapPixels(early),
                                     platform::pixmapPixels(early) + 6);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, pixels);
        // Taken once: the file is read afresh the next time.
        writeBytes("ahead.png", {'x'});
        EXPECT_FALSE(platform::loadPixmap(file));
    }
}

TEST_F(ImageTest, AbsurdSizesAreRefused) {
    // The header claims 10,000,000,000 pixels while the file holds one row of one byte, so the
    // refusal has to come from the stated size.
    RawPng huge{100000, 100000, 8, 0, {{0}}, {}, {}};
    EXPECT_FALSE(platform::loadImage(writeBytes("huge.png", encodePng(huge)), 0));
    std::string path = savePicture("small.png", 2, 2, std::vector<std::uint32_t>(4, kRed));
    // The three sizes multiply to 2 to the power of 90, more than 64 bits can hold, so a plain
    // product would wrap and could look small.
    EXPECT_FALSE(platform::loadStrip(path, 1 << 30, 1 << 30, 0, 1 << 30, 0));
    EXPECT_FALSE(platform::loadStrip(path, 1, 1, -1, 1, 0));
    EXPECT_FALSE(platform::loadStrip(path, 0, 1, 0, 1, 0));
    EXPECT_FALSE(platform::loadStrip(path, 1, 1, 0, 0, 0));
    EXPECT_FALSE(platform::createImage(1, 1 << 30, 1 << 30, 0));
    EXPECT_FALSE(platform::createPixmap(1 << 20, 1 << 20));
    PixmapHandle pixmap = platform::createPixmap(2, 2);
    // A rectangle wholly outside the pixmap is no error: the result has the size asked for and is
    // transparent throughout.
    ImageHandle far = platform::imageFromPixmap(pixmap, -2000000000, 2000000000, 2, 2, 0);
    ASSERT_TRUE(far);
    EXPECT_EQ(pixel(far, 0, 0, 0), 0u);
}

// Six 2x2 cells in 3 columns; cell n is filled with colour 0xFF0000nn.
std::vector<std::uint32_t> numberedCells() {
    // Rows of six pixels, four rows high. Pixel (5, 3) lies in cell (3 / 2) * 3 + 5 / 2 = 5, the
    // last one.
    std::vector<std::uint32_t> pixels(6 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) pixels[y * 6 + x] = 0xFF000000u | ((y / 2) * 3 + x / 2);
    return pixels;
}

TEST_F(ImageTest, StripFramesFollowCellOrderFromFirstFrame) {
    std::string path = savePicture("strip.png", 6, 4, numberedCells());
    // Starts at cell 1 and takes four, so frames 0 to 3 show cells 1 to 4. Cell 3 begins the
    // second row, which makes the strip cross a row end.
    ImageHandle strip = platform::loadStrip(path, 2, 2, 1, 4, 0);
    ASSERT_TRUE(strip);
    EXPECT_EQ(platform::imageWidth(strip), 2);
    EXPECT_EQ(platform::imageHeight(strip), 2);
    EXPECT_EQ(platform::imageFrames(strip), 4);
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(pixel(strip, f, x, y), 0xFF000000u | (f + 1)) << "frame " << f;
}

TEST_F(ImageTest, ShortStripLoadsWhatFits) {
    std::string path = savePicture("strip.png", 6, 4, numberedCells());
    // Starting at cell 4, the picture has just cells 4 and 5 left for five frames. The frame count
    // stays as asked, and the other three frames are transparent.
    ImageHandle strip = platform::loadStrip(path, 2, 2, 4, 5, 0);
    ASSERT_TRUE(strip);
    EXPECT_EQ(platform::imageFrames(strip), 5);
    EXPECT_EQ(pixel(strip, 0, 0, 0), 0xFF000004u);
    EXPECT_EQ(pixel(strip, 1, 1, 1), 0xFF000005u);
    for (int f = 2; f < 5; ++f) EXPECT_EQ(pixel(strip, f, 0, 0), 0u) << "frame " << f;

    // A cell larger than the picture still loads. The 6 by 4 pixels sit at its top left, so (5, 3)
    // is the last one filled while (6, 0) and (0, 4) are the first beyond each edge.
    ImageHandle big = platform::loadStrip(path, 10, 10, 0, 1, 0);
    ASSERT_TRUE(big);
    EXPECT_EQ(platform::imageWidth(big), 10);
    EXPECT_EQ(pixel(big, 0, 5, 3), 0xFF000005u);
    EXPECT_EQ(pixel(big, 0, 6, 0), 0u);
    EXPECT_EQ(pixel(big, 0, 0, 4), 0u);
}

TEST_F(ImageTest, StripFromMemoryMatchesStripFromFile) {
    std::string path = savePicture("strip.png", 6, 4, numberedCells());
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ImageHandle a = platform::loadStripFromMemory(bytes.data(), bytes.size(), 2, 2, 0, 6, 0);
    ImageHandle b = platform::loadStrip(path, 2, 2, 0, 6, 0);
    ASSERT_TRUE(a && b);
    // One pixel per frame is enough, as each cell has a single colour that no other cell shares.
    for (int f = 0; f < 6; ++f) EXPECT_EQ(pixel(a, f, 1, 1), pixel(b, f, 1, 1));
}

TEST_F(ImageTest, LoadImageIsOneWholeFrame) {
    ImageHandle image = platform::loadImage(savePicture("w.png", 6, 4, numberedCells()), 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(platform::imageWidth(image), 6);
    EXPECT_EQ(platform::imageHeight(image), 4);
    EXPECT_EQ(platform::imageFrames(image), 1);
    EXPECT_EQ(pixel(image, 0, 5, 3), 0xFF000005u);
}

TEST_F(ImageTest, CreatedImageIsTransparentAndLockable) {
    ImageHandle image = platform::createImage(3, 2, 5, platform::kImageDynamic);
    ASSERT_TRUE(image);
    EXPECT_EQ(platform::imageFrames(image), 5);
    for (int f = 0; f < 5; ++f) {
        platform::PixelLock lock = platform::lockImage(image, f);
        ASSERT_NE(lock.pixels, nullptr);
        EXPECT_EQ(lock.width, 3);
        EXPECT_EQ(lock.height, 2);
        EXPECT_EQ(lock.pixels[0], 0u);
        // This is pixel (2, 1), the last of a 3 by 2 frame, reached by going one pitch down. The
        // frame's number is in the colour, so frames that shared memory would be found out by the
        // second loop.
        lock.pixels[lock.pitch + 2] = 0xFF000000u | f;
        platform::unlockImage(image);
    }
    for (int f = 0; f < 5; ++f) EXPECT_EQ(pixel(image, f, 2, 1), 0xFF000000u | f);
    // Frames run from 0 to 4, so 5 is the first one out of range. A bad index or an empty handle
    // gives a null pointer instead of some other frame's pixels.
    EXPECT_EQ(platform::lockImage(image, 5).pixels, nullptr);
    EXPECT_EQ(platform::lockImage(image, -1).pixels, nullptr);
    EXPECT_EQ(platform::lockImage(nullptr, 0).pixels, nullptr);
}

TEST_F(ImageTest, EmptyHandlesAreHarmless) {
    EXPECT_EQ(platform::imageWidth(nullptr), 0);
    EXPECT_EQ(platform::imageFrames(nullptr), 0);
    platform::centreImageHandle(nullptr);
    platform::unlockImage(nullptr);
    EXPECT_EQ(platform::pixmapPixels(nullptr), nullptr);
    EXPECT_FALSE(platform::savePixmapPng(nullptr, (dir / "x.png").string()));
    EXPECT_FALSE(platform::imageFromPixmap(nullptr, 0, 0, 4, 4, 0));
    EXPECT_FALSE(platform::createImage(0, 4, 1, 0));
}

TEST_F(ImageTest, ImageFromPixmapCopiesTheClippedRectangle) {
    PixmapHandle pixmap = platform::createPixmap(4, 4);
    std::uint32_t* p = platform::pixmapPixels(pixmap);
    // Each pixel holds its own index, so the expected colours tell where they came from: (2, 1) is
    // 1 * 4 + 2 = 6, and image pixel (1, 1) is source (3, 2), which is 11 or 0x0B.
    for (int i = 0; i < 16; ++i) p[i] = 0xFF000000u | i;
    ImageHandle image = platform::imageFromPixmap(pixmap, 2, 1, 3, 2, 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(platform::imageWidth(image), 3);
    EXPECT_EQ(pixel(image, 0, 0, 0), 0xFF000006u);
    EXPECT_EQ(pixel(image, 0, 1, 1), 0xFF00000Bu);
    EXPECT_EQ(pixel(image, 0, 2, 0), 0u);  // beyond the pixmap's right edge
}

TEST_F(ImageTest, SavingCreatesParentFolders) {
    PixmapHandle pixmap = platform::createPixmap(2, 2);
    // Neither a nor b exists yet, since SetUp makes just the folder above them.
    std::string path = (dir / "a" / "b" / "shot.png").string();
    ASSERT_TRUE(platform::savePixmapPng(pixmap, path));
    EXPECT_TRUE(platform::loadPixmap(path));
}

}  // namespace
