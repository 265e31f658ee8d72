// libFuzzer target: any bytes as a help file, game/fuzz.help.txt. Each hint
// read is split into the lines of the hint scroll as play shows it.
#include "fuzz_support.h"
#include "screens/language.h"
#include "screens/message_box.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadlessGame();
    fuzz::placeText("game/fuzz.lang", "L0\nL1\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::placeFile("game/fuzz.help.txt", data, size);
    loadLanguage("fuzz");
    for (const std::string& hint : helpText) splitHintLines(hint);
    return 0;
}
