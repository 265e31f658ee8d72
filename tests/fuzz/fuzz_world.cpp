// libFuzzer target: any bytes as the world file, maps/world.wld. Its numbers
// then decide which finished profiles stay marked, as the profile screen does.
#include "fuzz_support.h"
#include "level/level_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadlessGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetLevelFiles();
    fuzz::placeFile("maps/world.wld", data, size);
    loadWorldFile();
    volatile bool stays = completedRangeLow <= 7 && 7 <= completedRangeHigh;
    (void)stays;
    return 0;
}
