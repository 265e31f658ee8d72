// libFuzzer target: any bytes as a language file, game/fuzz.lang, loaded over
// a language already in place.
#include "fuzz_support.h"
#include "screens/language.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadlessGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::placeFile("game/fuzz.lang", data, size);
    loadLanguage("fuzz");
    return 0;
}
