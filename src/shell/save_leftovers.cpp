#include "shell/save_leftovers.h"

#include <string>

#include "platform/file.h"
#include "platform/save_leftovers.h"
#include "shell/game_log.h"

namespace {

bool isOwnSaveFile(const std::string& target) {
    if (target == "game.cfg" || target == "hiscore.dat") return true;
    const std::string profileEnding = ".user";
    return target.size() > profileEnding.size() && target.ends_with(profileEnding) &&
           platform::isPlainFileName(target);
}

}  // namespace

void removeSaveLeftovers() {
    const int removed = platform::removeAbandonedTemporaries("user", isOwnSaveFile);
    if (removed > 0)
        logLine("Removed " + std::to_string(removed) + " unfinished save file(s) from user/");
}
