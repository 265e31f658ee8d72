#pragma once
// Where the game's relative paths ("maps/1.map", "user/game.cfg", the log)
// live. Two folders are laid one over the other: the player's writable user
// folder on top of the read-only data folder the game was installed with.
// Reads take the user folder's file when it has one, so a player can drop in
// a language or a level of their own; writes always land in the user folder.
// Run from a folder of its own, the game has one folder for both.
#include <string>
#include <vector>

namespace platform {

// "" means the folder the game was started in.
void setDataDirectory(const std::string& dir);
// "" means the data folder itself: one folder for reading and writing.
void setUserDirectory(const std::string& dir);
const std::string& dataDirectory();
const std::string& userDirectory();

// The file to read for a game path: the user folder's when it exists there,
// otherwise the data folder's. Absolute paths are taken as they are (tools
// and scripts name files outside the game folders). A relative path that
// climbs out with ".." resolves to "", which no file operation accepts.
std::string resolvePath(const std::string& path);
// The file to write for a game path: always in the user folder.
std::string resolveWritePath(const std::string& path);
// The folders a listing of `path` merges, the user folder's first, without
// naming the same folder twice.
std::vector<std::string> resolveAllLayers(const std::string& path);

}  // namespace platform
