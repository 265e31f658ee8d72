#include "app/game_folders.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUserFolderName = "zorvinks";
constexpr const char* kDefaultDataHome = ".local/share";

// A relative or empty $XDG_DATA_HOME is ignored, as desktops expect: it would
// otherwise put the player's files wherever the game was started.
bool usableBase(const std::string& folder) { return folder.starts_with('/'); }

}  // namespace

FolderChoice chooseGameFolders(const platform::FolderFacts& facts) {
    FolderChoice choice;
    if (!facts.dataOption.empty()) {
        choice.data = facts.dataOption;
        return choice;
    }
    if (facts.startFolderHasMaps || facts.installedData.empty()) return choice;
    choice.data = facts.installedData;
    choice.installed = true;
    if (usableBase(facts.xdgDataHome)) {
        choice.user = (fs::path(facts.xdgDataHome) / kUserFolderName).string();
    } else if (usableBase(facts.home)) {
        choice.user = (fs::path(facts.home) / kDefaultDataHome / kUserFolderName).string();
    }
    // Without any home the user folder stays "", and start-up gives the
    // player's files a throw-away folder: never the installed data folder.
    return choice;
}
