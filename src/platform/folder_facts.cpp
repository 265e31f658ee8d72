/*
 * Collects the facts needed to pick the game's folders and creates the user folder, leaving the
 * choice to the caller. The search for installed data and a home runs only when no data folder was
 * given and the start folder has no "maps" directory. Lookups that find nothing give "", and
 * filesystem errors count as "no" rather than throwing.
 */
#include "platform/folder_facts.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// Set by the build from its install prefix; the defaults serve builds
// that never install.
#ifndef ZORVINKS_INSTALLED_DATA_DIR
#define ZORVINKS_INSTALLED_DATA_DIR "/usr/local/share/zorvinks"
#endif
#ifndef ZORVINKS_DATA_FROM_BIN
#define ZORVINKS_DATA_FROM_BIN "../share/zorvinks"
#endif

namespace {

bool holdsMaps(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder / "maps", error);
}

// A relative home would put the player's files wherever the game was
// started.
bool usableBase(const std::string& folder) { return folder.starts_with('/'); }

}  // namespace

FolderFacts gatherFolderFacts(const std::string& dataOption) {
    FolderFacts facts;
    facts.dataOption = dataOption;
    std::error_code error;
    facts.startFolderHasMaps = std::filesystem::is_directory("maps", error);
    if (facts.dataOption.empty() && !facts.startFolderHasMaps) {
        facts.installedData = findInstalledData();
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        if (dataHome != nullptr) facts.xdgDataHome = dataHome;
        facts.home = findHomeFolder();
    }
    return facts;
}

std::string findInstalledData() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // With the default, a program at /opt/bin/game gives /opt/share/zorvinks, so an installed
        // tree can be moved as a whole. This place is tried before the fixed one.
        const fs::path beside = (program.parent_path() / ZORVINKS_DATA_FROM_BIN).lexically_normal();
        if (holdsMaps(beside)) return beside.string();
    }
    if (holdsMaps(ZORVINKS_INSTALLED_DATA_DIR)) return ZORVINKS_INSTALLED_DATA_DIR;
    return "";
}

std::string findHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && usableBase(home)) return home;
    // Reached when HOME is unset or relative. The entry belongs to the C library, so its path is
    // copied into the returned string.
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && usableBase(entry->pw_dir))
        return entry->pw_dir;
    return "";
}

// One folder at a time, so only the folders made here get mode 0700.
bool makeUserFolder(const std::string& folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path at = fs::path(folder).lexically_normal(); !at.empty() && !fs::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        // The root is its own parent; without this stop a failing check there would loop forever.
        if (at == at.parent_path()) break;
    }
    // Runs from the outermost folder inwards, since mkdir makes one level only: for a missing x/y,
    // x comes first. Its results are ignored because the check below decides, so a folder that has
    // appeared meanwhile does no harm.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) ::mkdir(it->c_str(), 0700);
    return fs::is_directory(folder, error);
}

}  // namespace platform
