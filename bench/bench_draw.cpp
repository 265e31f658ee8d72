// One frame of 5000 sprites drawn from strips with mixed scale, rotation
// and alpha: the headless canvas, the same frame with drawing switched off
// (long simulations), and the window backend when a display is available.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/launch.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"

namespace {

constexpr int kSprites = 5000;
constexpr int kCell = 32;
constexpr int kFrames = 16;

struct Placement {
    float x, y, scale, rotation, alpha;
    int frame;
};

// A fixed scene, the same on every run, from a small private generator so
// the benchmark does not disturb the game's random stream.
std::vector<Placement> makeScene() {
    std::uint32_t state = 12345;
    auto next = [&state](float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    };
    std::vector<Placement> scene(kSprites);
    for (Placement& p : scene) {
        p.x = next(-20, 660);
        p.y = next(-20, 500);
        p.scale = next(0.5f, 2.0f);
        p.rotation = next(0, 360);
        p.alpha = next(0, 1) < 0.5f ? 1.0f : next(0.2f, 1.0f);
        p.frame = static_cast<int>(next(0, kFrames));
    }
    return scene;
}

// Round sprites with transparent corners and a soft rim, like the game's
// walkers and particles.
platform::ImageHandle makeStrip(int flags) {
    platform::ImageHandle strip = platform::createImage(kCell, kCell, kFrames, flags);
    for (int f = 0; f < kFrames; ++f) {
        platform::PixelLock lock = platform::lockImage(strip, f);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                float d = std::hypot(x - 15.5f, y - 15.5f);
                std::uint32_t alpha = d < 13 ? 255 : d < 16 ? 120 : 0;
                std::uint32_t colour = (std::uint32_t(f * 16) << 16) | (std::uint32_t(x * 8) << 8) |
                                       std::uint32_t(y * 8);
                lock.pixels[y * lock.pitch + x] = (alpha << 24) | colour;
            }
    }
    platform::unlockImage(strip);
    platform::centreImageHandle(strip);
    return strip;
}

void drawScene(const std::vector<Placement>& scene, const platform::ImageHandle& strip) {
    platform::clearScreen();
    for (const Placement& p : scene) {
        platform::setScale(p.scale, p.scale);
        platform::setRotation(p.rotation);
        platform::setAlpha(p.alpha);
        platform::drawImage(strip, p.x, p.y, p.frame);
    }
    platform::resetDrawState();
    platform::flip(0);
}

void runFrames(benchmark::State& state, const LaunchOptions& options, int flags) {
    if (!startWithOptions(options) || !platform::openDisplay(640, 480, false)) {
        platform::stopPlatform();
        state.SkipWithError("no display could be opened");
        return;
    }
    std::vector<Placement> scene = makeScene();
    platform::ImageHandle strip = makeStrip(flags);
    for (auto _ : state) drawScene(scene, strip);
    state.SetItemsProcessed(state.iterations() * kSprites);
    strip.reset();
    platform::closeDisplay();
    platform::stopPlatform();
}

LaunchOptions headless(bool draw) {
    LaunchOptions options;
    options.headless = true;
    options.noDraw = !draw;
    return options;
}

// Arg: 1 for filtered strips (the game's default), 0 for nearest sampling.
void BM_CanvasFrame(benchmark::State& state) {
    int flags = platform::kImageMasked | (state.range(0) ? platform::kImageFiltered : 0);
    runFrames(state, headless(true), flags);
}
BENCHMARK(BM_CanvasFrame)->ArgName("filtered")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NoDrawFrame(benchmark::State& state) {
    runFrames(state, headless(false), platform::kImageDefaultFlags);
}
BENCHMARK(BM_NoDrawFrame)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state) {
    runFrames(state, LaunchOptions{}, platform::kImageDefaultFlags);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
