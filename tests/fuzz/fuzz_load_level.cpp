// libFuzzer target: any bytes as maps/1.map. Loading must never crash, hang
// or allocate without bound, and neither may a few frames of play on what was
// loaded. Runs headless without drawing, in a scratch data folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_reset.h"
#include "app/launch.h"
#include "level/level_files.h"
#include "level/level_model.h"
#include "platform/display.h"
#include "platform/file.h"
#include "play/level_entities.h"
#include "play/play_state.h"
#include "play/play_update.h"
#include "shell/game_state.h"

namespace {

constexpr int framesAfterLoad = 4;
// Each frame a walker may cross a whole cell, so a few frames reach the
// edges, the floorless cells and whatever stands on the cells around.
constexpr float bigFrameStep = 70.0f;

std::filesystem::path fuzzedMapPath;

void emptyTheLevel() {
    for (EntityList* list : {&entityList, &walkerList, &placedCommandList, &spawnerList, &baseList,
                             &teleporterList, &switchList, &itemList}) {
        releaseEntityList(*list);
    }
    resetLevelModel();
    resetPlayState();
    // What start-up does: the loader hands each record to play's creators.
    installLevelCreators();
    goals.fill(Tlimit{});
    activeGoalCount = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    resetGameState();
    LaunchOptions options;
    options.headless = true;
    options.noDraw = true;
    options.stepMs = 16;
    if (!startWithOptions(options) || !platform::openDisplay(640, 480, false)) std::abort();
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorvinks-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "maps");
    platform::setDataDirectory(folder.string());
    fuzzedMapPath = folder / "maps" / "1.map";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(fuzzedMapPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    emptyTheLevel();
    loadLevel(1);
    for (int frame = 0; frame < framesAfterLoad; ++frame) {
        frameFactor = bigFrameStep;
        updatePlay();
    }
    emptyTheLevel();
    return 0;
}
