// A level as crowded as a file may make it: 99 999 spawners on a 320 x 320
// field and one base. The editor's checks of it, and play frames of it
// (every spawner stepped and drawn, the walkers and the dust they raise, the
// drawing order sorted), headless with drawing switched off. Each frame must
// stay far below a second, so a stop request is answered at once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/game_reset.h"
#include "app/launch.h"
#include "editor/edit_level.h"
#include "editor/level_checks.h"
#include "effects/particle_styles.h"
#include "effects/particles.h"
#include "headless_level_folder.h"
#include "level/level_codes.h"
#include "level/level_files.h"
#include "level/level_limits.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/file.h"
#include "play/level_entities.h"
#include "play/play_state.h"
#include "play/play_update.h"
#include "shell/game_state.h"

namespace {

constexpr int side = 320;
constexpr int spawners = maxEntityRecords - 1;

// Spawner i stands on cell (i / side, i % side) and sends blue walkers right
// every three seconds; the base takes the last cell.
std::string crowdedLevelText() {
    std::string text =
        "back_1\r\n0\r\n1\r\n" + std::to_string(side) + "\r\n" + std::to_string(side) + "\r\n";
    for (int cell = 0; cell < side * side; ++cell) text += "0\r\n1\r\n";
    text += std::to_string(spawners + 1) + "\r\n";
    const auto record = [&text](int x, int y, int tipo, int par1, int par2, int par3) {
        for (int value : {x, y, 0, 0, tipo, 0, 0, 0, 0, par1, par2, par3, 0, 0, 0, 0}) {
            text += std::to_string(value) + "\r\n";
        }
    };
    for (int i = 0; i < spawners; ++i) {
        record(i / side, i % side, kindSpawner, dirRight, colourBlue, 3000);
    }
    record(side - 1, side - 1, kindBase, colourBlue, 0, 0);
    return text;
}

EditLevel crowdedEditLevel() {
    EditLevel level = blankLevel(side, side);
    for (tmappa& cell : level.cells) cell.icona = 1;
    for (int i = 0; i < spawners; ++i) {
        LevelRecord spawner;
        spawner.tipo = kindSpawner;
        spawner.x = i / side;
        spawner.y = i % side;
        spawner.par1 = dirRight;
        spawner.par2 = i % 2 == 0 ? colourBlue : colourRed;  // half of them named
        spawner.par3 = 3000;
        level.entities.push_back(spawner);
    }
    LevelRecord base;
    base.tipo = kindBase;
    base.x = base.y = side - 1;
    base.par1 = colourBlue;
    level.entities.push_back(base);
    return level;
}

void BM_CheckLevelOf100000Objects(benchmark::State& state) {
    const EditLevel level = crowdedEditLevel();
    for (auto _ : state) benchmark::DoNotOptimize(checkLevel(level));
}
BENCHMARK(BM_CheckLevelOf100000Objects)->Unit(benchmark::kMillisecond);

class CrowdedFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        folder_.emplace("crowded", crowdedLevelText());
        installLevelCreators();
        // The dust each release raises, without pictures (drawing is off).
        createParticleStyles();
        setupParticleStyles();
    }

    void TearDown(const benchmark::State&) override {
        tparticle::ClearAll();
        resetLevelState();
        resetGameState();
        folder_.reset();
    }

private:
    std::optional<HeadlessLevelFolder> folder_;
};

// Three seconds of play per round: every spawner comes due once in it.
// "frame" is the time one play frame takes on average.
BENCHMARK_DEFINE_F(CrowdedFixture, BM_PlayFrameOf100000Spawners)(benchmark::State& state) {
    resetLevelState();
    if (loadLevel(1) != levelLoaded || spawnerList.size() != spawners) {
        state.SkipWithError("the crowded level did not load");
        return;
    }
    constexpr int framesPerRound = 3000 / 16;
    int mostWalkers = 0;
    int mostParticles = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < framesPerRound; ++frame) {
            updatePlay();
            tparticle::Update(static_cast<float>(scrollX), static_cast<float>(scrollY));
            platform::advanceClockOneStep();
            mostWalkers = std::max(mostWalkers, walkerList.size());
            mostParticles = std::max(mostParticles, particleCount());
        }
    }
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * framesPerRound,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["mostWalkers"] = mostWalkers;
    state.counters["mostParticles"] = mostParticles;
}
BENCHMARK_REGISTER_F(CrowdedFixture, BM_PlayFrameOf100000Spawners)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
