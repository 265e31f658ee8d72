// Zorvinks: the program entry. Everything else starts from the shell.
#include <string>
#include <vector>

#include "app/game_reset.h"
#include "app/launch.h"
#include "app/startup.h"
#include "platform/console.h"
#include "shell/test_scene.h"

int main(int argc, char** argv) {
    // Every global gets its start value here, from its layer's reset: none
    // carries one of its own.
    resetGameState();
    std::vector<std::string> args(argv + 1, argv + argc);
    LaunchParse parsed = parseLaunchOptions(args);
    if (!parsed.ok) {
        platform::printLine(parsed.error);
        return 2;
    }
    if (!startWithOptions(parsed.options)) return 2;
    if (parsed.options.testScene) {
        // A check of the platform services alone, used by their tests.
        int status = runTestScene();
        platform::stopPlatform();
        return status;
    }
    runGame(parsed.options);
}
