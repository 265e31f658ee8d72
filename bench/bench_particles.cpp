// The particle pass with 5000 live particles of the twenty presets: headless
// with drawing switched off (the pass's own cost), into the software canvas,
// and through the window backend when a display opens (run under Xvfb).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/game_reset.h"
#include "app/launch.h"
#include "effects/effects_state.h"
#include "effects/particles.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

constexpr int kLive = 5000;

void makePictures() {
    for (platform::ImageHandle* strip :
         {&imgFxGlobal, &imgStar, &imgSmoke, &imgArrived, &imgBonus, &imgResult}) {
        *strip = platform::createImage(32, 32, 30, platform::kImageDefaultFlags);
        for (int frame = 0; frame < 30; ++frame) {
            platform::PixelLock lock = platform::lockImage(*strip, frame);
            for (int y = 0; y < lock.height; ++y)
                for (int x = 0; x < lock.width; ++x)
                    lock.pixels[y * lock.pitch + x] =
                        (x - 16) * (x - 16) + (y - 16) * (y - 16) < 200 ? 0xFFFFC080u : 0x00000000u;
        }
        platform::unlockImage(*strip);
    }
}

// Replaces the particles that faded, finished or left the display, spread
// over the screen and cycling through the presets.
void topUp() {
    const auto presets = presetParticleStyles();
    static int next = 0;
    while (particleCount() < kLive) {
        const PartStyleRef& style = *presets[next++ % presets.size()];
        tparticle::CreateParticle(style, shell::randomFloat(40, 600), shell::randomFloat(40, 440),
                                  0, 0);
    }
}

void runPasses(benchmark::State& state, const LaunchOptions& options, bool present) {
    if (!startWithOptions(options) || !platform::openDisplay(640, 480, false)) {
        platform::stopPlatform();
        state.SkipWithError("no display could be opened");
        return;
    }
    platform::useSteppedClock(16);
    shell::seedRandom(7);
    resetGameState();
    screenCenterX = 320;
    frameFactor = 1.0f;
    makePictures();
    createParticleStyles();
    setupParticleStyles();
    topUp();
    int created = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int before = particleCount();
        topUp();
        created += particleCount() - before;
        platform::advanceClockOneStep();
        state.ResumeTiming();
        tparticle::Update(0, 0);
        if (present) platform::flip(0);
    }
    state.SetItemsProcessed(state.iterations() * kLive);
    state.counters["refilled_per_pass"] =
        benchmark::Counter(created, benchmark::Counter::kAvgIterations);
    resetEffectsState();
    resetShellState();
    platform::closeDisplay();
    platform::stopPlatform();
    platform::useSteppedClock(0);
}

LaunchOptions headless(bool draw) {
    LaunchOptions options;
    options.headless = true;
    options.noDraw = !draw;
    return options;
}

void BM_ParticlePassNoDraw(benchmark::State& state) { runPasses(state, headless(false), false); }
BENCHMARK(BM_ParticlePassNoDraw)->Unit(benchmark::kMicrosecond);

void BM_ParticlePassCanvas(benchmark::State& state) { runPasses(state, headless(true), false); }
BENCHMARK(BM_ParticlePassCanvas)->Unit(benchmark::kMillisecond);

// Pass and flip: the frame time the player sees.
void BM_ParticleFrameWindow(benchmark::State& state) { runPasses(state, LaunchOptions{}, true); }
BENCHMARK(BM_ParticleFrameWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
