/*
 * Decides by file name which files in the two save folders belong to the game, and hands each
 * folder with its test to the platform's sweep, which reports how many it removed.
 */
#include "shell/save_leftovers.h"

#include <functional>
#include <string>

#include "platform/file.h"
#include "platform/save_leftovers.h"
#include "shell/game_log.h"

namespace {

// The levels the editor saves live here (editor/level_store.h).
const std::string levelFolder = "user/levels";

bool plainNameEndingIn(const std::string& target, const std::string& ending) {
    // The strict size comparison turns away a bare ending: ".map" has 4 characters, not more than
    // 4, while "a.map" has 5 and passes on.
    return target.size() > ending.size() && target.ends_with(ending) &&
           platform::isPlainFileName(target);
}

bool isOwnSaveFile(const std::string& target) {
    if (target == "game.cfg" || target == "hiscore.dat") return true;
    return plainNameEndingIn(target, ".user");
}

bool isOwnLevelFile(const std::string& target) {
    return plainNameEndingIn(target, ".map") || plainNameEndingIn(target, ".script");
}

// A count of zero or less leaves no line in the log.
void sweep(const std::string& folder, const std::function<bool(const std::string&)>& owns) {
    const int removed = platform::removeAbandonedTemporaries(folder, owns);
    if (removed > 0) {
        logLine("Removed " + std::to_string(removed) + " unfinished save file(s) from " + folder +
                "/");
    }
}

}  // namespace

void removeSaveLeftovers() {
    sweep("user", isOwnSaveFile);
    sweep(levelFolder, isOwnLevelFile);
}
