// libFuzzer target: any bytes as user/hiscore.dat. The table read from it is
// then used as the game uses it: a finished game is entered and every row is
// formatted for the title screen.
#include "fuzz_support.h"
#include "screens/score_report.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadlessGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::placeFile("user/hiscore.dat", data, size);
    loadHighScores();
    insertHighScore(5000, "ANN", 3);
    for (int i = 0; i < highScoreCount; ++i) {
        padNumber(hiscoreLevel[i], 6);
        padNumber(hiscoreScore[i], 7);
        hiscoreName[i].substr(0, 8);
    }
    return 0;
}
