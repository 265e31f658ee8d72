#pragma once
// Which data folder and user folder a start of the game uses.
#include <string>

#include "platform/folder_facts.h"

struct FolderChoice {
    std::string data;        // "" : the folder the game was started in
    std::string user;        // "" : the data folder itself, or, installed, no home to use
    bool installed = false;  // read-only data folder; the player's files go elsewhere
};

// --data DIR: DIR for both. Started from a folder holding maps/ (the build's
// run folder): that folder for both, as the game always ran. Otherwise the
// game is installed: its data folder under the prefix, and the player's
// files in $XDG_DATA_HOME/zorvinks, by default ~/.local/share/zorvinks.
FolderChoice chooseGameFolders(const platform::FolderFacts& facts);
