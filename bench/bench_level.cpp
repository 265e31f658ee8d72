// Loading a 64 x 64 x 2 level file, and one play frame of a 64 x 64 level
// with 1000 walkers, headless with drawing switched off. The generated
// levels are the same on every run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/game_reset.h"
#include "app/launch.h"
#include "headless_level_folder.h"
#include "level/level_files.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/file.h"
#include "play/level_entities.h"
#include "play/play_state.h"
#include "play/play_update.h"
#include "play/walker.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

constexpr int side = 64;
constexpr int walkerCount = 1000;

// Floor everywhere on layer 0 but a ring of holes, a few tiles on layer 1,
// and a handful of objects: spawners that never release in the run (their
// interval is long), bases, items.
std::string generatedLevel() {
    std::string text = "back_1\r\n0\r\n2\r\n64\r\n64\r\n";
    for (int l = 0; l < 2; ++l) {
        for (int x = 0; x < side; ++x) {
            for (int y = 0; y < side; ++y) {
                int icona = l == 0 ? ((x * 7 + y * 3) % 29 == 0 ? 0 : 1 + (x + y) % 12)
                                   : ((x + y) % 17 == 0 ? 20 : 0);
                text += "0\r\n" + std::to_string(icona) + "\r\n";
            }
        }
    }
    struct Record {
        int x, y, tipo, par1, par2, par3;
    };
    const Record records[] = {
        {1, 1, 1, 2, 1, 100000000}, {62, 1, 1, 3, 2, 100000000}, {10, 10, 2, 1, 0, 0},
        {50, 50, 2, 2, 0, 0},       {30, 30, 2, 0, 0, 0},        {20, 20, 5, 0, 0, 0},
        {40, 20, 6, 3, 0, 0},       {20, 40, 7, 3, 2, 0},        {45, 45, 8, 2, 0, 0},
    };
    text += std::to_string(std::size(records)) + "\r\n";
    for (const Record& r : records) {
        for (int value : {r.x, r.y, 0, 0, r.tipo, 0, 1, 0, 0, r.par1, r.par2, r.par3, 0, 0, 0, 0}) {
            text += std::to_string(value) + "\r\n";
        }
    }
    return text;
}

void emptyTheLevel() {
    for (EntityList* list : {&entityList, &walkerList, &placedCommandList, &spawnerList, &baseList,
                             &teleporterList, &switchList, &itemList}) {
        releaseEntityList(*list);
    }
    resetPlayState();
    // What start-up does: the loader hands each record to play's creators.
    installLevelCreators();
    goals.fill(Tlimit{});
    activeGoalCount = 0;
}

class LevelFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        folder_.emplace("level", generatedLevel());
        shell::seedRandom(7);
    }

    void TearDown(const benchmark::State&) override {
        emptyTheLevel();
        resetLevelModel();
        folder_.reset();
    }

private:
    std::optional<HeadlessLevelFolder> folder_;
};

BENCHMARK_F(LevelFixture, BM_LoadLevel64x64x2)(benchmark::State& state) {
    for (auto _ : state) {
        emptyTheLevel();
        benchmark::DoNotOptimize(loadLevel(1));
    }
}

// Walkers released on random floor cells in random directions; the herd is
// topped up (outside the timing) as walkers leave the grid or fall.
void releaseWalkers(int count) {
    for (int i = 0; i < count; ++i) {
        int x = shell::randomInt(0, side - 1);
        int y = shell::randomInt(0, side - 1);
        spawnWalker(x, y, shell::randomInt(1, 4), shell::randomInt(0, 4));
    }
}

BENCHMARK_F(LevelFixture, BM_UpdatePlay1000Walkers)(benchmark::State& state) {
    emptyTheLevel();
    loadLevel(1);
    for (const EntityPtr& spawner : spawnerList) spawner->timer = platform::millisecs();
    walkerCap = 1 << 30;  // the top-ups must not meet the cap once someone is home
    releaseWalkers(walkerCount);
    frameFactor = 0.5f;  // a 60 Hz frame at the FPS 30 setting: mostly between cells
    for (auto _ : state) {
        updatePlay();
        if (walkerList.size() < walkerCount - 50) {
            state.PauseTiming();
            releaseWalkers(walkerCount - walkerList.size());
            state.ResumeTiming();
        }
    }
    state.counters["walkers"] = walkerList.size();
}

}  // namespace

BENCHMARK_MAIN();
