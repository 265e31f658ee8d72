#include "shell/game_config.h"

#include <memory>

#include "platform/file.h"

std::string userName;
std::string langName;

namespace {
const char* const kGameConfigPath = "user/game.cfg";
}

void readGameConfig() {
    // Read-write on purpose: a file the game could not rewrite later counts as
    // no file at all, and the player is asked for a language and a profile.
    std::unique_ptr<platform::File> file =
        platform::File::open(kGameConfigPath, platform::FileMode::ReadWrite);
    if (!file) return;
    userName = file->readLine();
    langName = file->readLine();
    file->close();
}

bool writeGameConfig(const std::string& name) {
    std::unique_ptr<platform::File> file = platform::File::openAtomic(kGameConfigPath);
    if (!file) return false;
    file->writeLine(name);
    file->writeLine(langName);
    return file->commit();
}

void resetGameConfig() {
    userName.clear();
    langName.clear();
}
