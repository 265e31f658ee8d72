// libFuzzer target: any bytes as a player's records, user/ANN.records. The
// file is read as the Worlds screen and a won level read it, and a won level
// is kept on top of it; none of it may crash, hang or allocate without
// bound, and a file that reads as records is written back as it was read.
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "screens/records_file.h"
#include "screens/records_store.h"
#include "shell/game_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadlessGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetShellState();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto records = decodeRecords(bytes)) {
        if (decodeRecords(encodeRecords(*records)) != records) std::abort();
    }
    fuzz::placeFile("user/ANN.records", data, size);
    readRecords("ANN");
    keepLevelRecord("ANN",
                    {.level = 3, .walkersHome = 7, .timeMs = 20000, .commands = 2, .points = 300});
    return 0;
}
