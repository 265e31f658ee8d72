// Choosing how the window gets its pictures, and the whole-factor upscale
// that shows a software-composed frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render_path.h"
#include "platform/window_surface.h"

namespace platform {
namespace {

// Some hardware driver names mention LLVM as well: the Radeon and SVGA3D strings both hold the
// word and must still count as GPUs, so LLVM alone cannot decide the answer.
TEST(RenderPath, SoftwareRasterisersAreToldFromGpus) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                   Case{"Software Rasterizer", true}, Case{"Mesa X11 swrast", true},
                   Case{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
                   Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                   Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
                   Case{"SVGA3D; build: RELEASE;  LLVM;", false}}) {
        EXPECT_EQ(glRendererNameIsSoftware(c.glRenderer), c.software) << c.glRenderer;
    }
}

TEST(RenderPath, EnvironmentForcesAPath) {
    struct Case {
        const char* value;
        RenderPathRequest request;
    };
    // Letter case does not matter, and an empty or unknown value falls back to Automatic instead
    // of failing.
    for (Case c :
         {Case{"software", RenderPathRequest::Software},
          Case{"SOFTWARE", RenderPathRequest::Software}, Case{"opengl", RenderPathRequest::OpenGl},
          Case{"", RenderPathRequest::Automatic}, Case{"vulkan", RenderPathRequest::Automatic}}) {
        setenv("ZORVINKS_RENDERER", c.value, 1);
        EXPECT_EQ(requestedRenderPath(), c.request) << c.value;
    }
    // The environment belongs to the whole process, so the last forced value would reach later
    // tests if it stayed. Clearing it also checks the unset case.
    unsetenv("ZORVINKS_RENDERER");
    EXPECT_EQ(requestedRenderPath(), RenderPathRequest::Automatic);
}

// A 7 x 3 picture (odd width, so the four-at-a-time loop has a tail) into a
// wider buffer with a margin that must stay untouched.
TEST(RenderPath, UpscaleMakesEveryPixelASquareBlock) {
    constexpr int kW = 7, kH = 3, kMargin = 5;
    constexpr std::uint32_t kUntouched = 0x12345678u;
    std::vector<std::uint32_t> src(kW * kH);
    // Every source pixel gets its own value, so a block taken from the wrong place shows. The
    // largest, 20 * 977 = 19540, stays clear of the top alpha byte.
    for (int i = 0; i < kW * kH; ++i) src[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 977);
    for (int factor : {1, 2, 3}) {
        int pitch = kW * factor + kMargin;
        std::vector<std::uint32_t> dst(static_cast<std::size_t>(pitch) * kH * factor, kUntouched);
        upscaleInteger(src.data(), kW, kH, kW, dst.data(), pitch, factor);
        for (int y = 0; y < kH * factor; ++y)
            for (int x = 0; x < pitch; ++x) {
                // Integer division leads back to the source pixel: at factor 3, x 20 and y 8 give
                // src[2 * 7 + 6], the last one, and x 21 to 25 are margin.
                std::uint32_t want =
                    x < kW * factor ? src[(y / factor) * kW + x / factor] : kUntouched;
                ASSERT_EQ(dst[y * pitch + x], want)
                    << "factor " << factor << " at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace platform
