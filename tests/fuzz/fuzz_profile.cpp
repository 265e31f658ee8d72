// libFuzzer target: any bytes as a player profile, user/ANN.user. Loading it
// makes it the current profile (volumes, language, display mode, level), and
// the numbers it brings are then used the way the game uses them; none of it
// may crash, hang or allocate without bound.
#include "fuzz_support.h"
#include "screens/language.h"
#include "screens/profile_store.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "shell/game_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadlessGame();
    fuzz::placeText("game/english.lang", "L0\nL1\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetShellState();
    fuzz::placeFile("user/ANN.user", data, size);
    if (loadProfileChecked("ANN")) {
        // What the title block and the level report make of the numbers read.
        padNumber(currentLevel, 6);
        padNumber(score, 7);
        awardLevelPoints();
    }
    return 0;
}
