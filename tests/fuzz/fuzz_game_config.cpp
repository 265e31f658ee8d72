// libFuzzer target: any bytes as user/game.cfg. Its two lines name the last
// profile and the language, and start-up goes on to load both; neither name
// may reach a file outside the game's folders.
#include "fuzz_support.h"
#include "screens/language.h"
#include "screens/profile_file.h"
#include "shell/game_config.h"
#include "shell/game_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadlessGame();
    fuzz::placeText("game/english.lang", "L0\nL1\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetShellState();
    fuzz::placeFile("user/game.cfg", data, size);
    readGameConfig();
    // Loading the named profile would write a new file for an unknown name;
    // the name check that comes first must keep that file inside user/.
    if (isSafeProfileName(userName)) {
        const std::filesystem::path file = fuzz::runFolder() / "user" / (userName + ".user");
        if (file.lexically_normal().parent_path() !=
            (fuzz::runFolder() / "user").lexically_normal())
            std::abort();
    }
    loadLanguage(langName);
    return 0;
}
