#pragma once
// Which data folder and user folder a start of the game uses.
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

struct FolderChoice {
    std::string data;        // "" : the folder the game was started in
    std::string user;        // "" : the data folder itself, or, installed, no home to use
    bool installed = false;  // read-only data folder; the player's files go elsewhere
};

// What the system says, for a start given `dataOption` (--data DIR, or "").
FolderFacts gatherFolderFacts(const std::string& dataOption);

// --data DIR: DIR for both. Started from a folder holding maps/ (the build's
// run folder): that folder for both, as the game always ran. Otherwise the
// game is installed: its data folder under the prefix, and the player's
// files in $XDG_DATA_HOME/zorvinks, by default ~/.local/share/zorvinks.
FolderChoice chooseGameFolders(const FolderFacts& facts);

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
