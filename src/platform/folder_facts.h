#pragma once
// What the system says about where the game's files may go, for the
// game's choice of its data and user folders (app/game_folders.h), and the
// making of the player's folder.
#include <string>

namespace platform {

// What the choice depends on, gathered at start-up (kept apart so that the
// rule can be tested without changing the process's environment).
struct FolderFacts {
    std::string dataOption;  // --data DIR, or ""
    bool startFolderHasMaps = false;
    std::string installedData;  // the installed data folder, "" if none was found
    std::string xdgDataHome;    // $XDG_DATA_HOME as set, or ""
    std::string home;           // the player's home folder, or ""
};

// What the system says, for a start given `dataOption` (--data DIR, or "").
FolderFacts gatherFolderFacts(const std::string& dataOption);

// The installed data folder: beside the program (PREFIX/bin/../share/zorvinks,
// so an unpacked or relocated tree works too) or the one it was built for.
// "" when neither holds maps/.
std::string findInstalledData();

// The player's home: $HOME when absolute, else the password database's.
std::string findHomeFolder();

// Makes the user folder with the folders leading to it, new ones private
// to the player. False if it is not a folder afterwards.
bool makeUserFolder(const std::string& folder);

}  // namespace platform
