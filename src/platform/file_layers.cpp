/*
 * Turns a relative game path into a real one by joining it to one of two process-wide folder
 * strings. The resolvers read those strings afresh on each call, so a changed folder affects later
 * lookups but not paths already handed out. They share one order: absolute paths pass through,
 * paths with a ".." component are refused, and only then is a folder chosen.
 */
#include "platform/file_layers.h"

#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string dataFolder;
std::string userFolder;

std::string joinPath(const std::string& folder, const std::string& rest) {
    // The result is never "", which the resolvers keep for refused paths.
    if (folder.empty()) return rest.empty() ? "." : rest;
    if (rest.empty()) return folder;
    if (folder.back() == '/') return folder + rest;
    return folder + "/" + rest;
}

// Parts of game paths come from files and the player (a level's tile
// picture, a language name): whatever they hold, the path must stay inside
// the folders.
bool climbsOut(const std::string& path) {
    std::size_t start = 0;
    // Components are compared whole: "a/../b" is refused at its second one, while "a..b" passes.
    // After the last component start becomes size + 1, which ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

bool isAbsolute(const std::string& path) { return path.starts_with('/'); }

bool hasOwnUserFolder() { return !userFolder.empty() && userFolder != dataFolder; }

}  // namespace

void setDataDirectory(const std::string& dir) { dataFolder = dir; }
void setUserDirectory(const std::string& dir) { userFolder = dir; }
const std::string& dataDirectory() { return dataFolder; }
const std::string& userDirectory() { return userFolder; }

std::string resolvePath(const std::string& path) {
    if (isAbsolute(path)) return path;
    if (climbsOut(path)) return "";
    if (hasOwnUserFolder()) {
        std::string mine = joinPath(userFolder, path);
        // With an error code exists() does not throw; a failed check counts as absent and the data
        // folder's path is returned.
        std::error_code error;
        if (fs::exists(mine, error)) return mine;
    }
    return joinPath(dataFolder, path);
}

std::string resolveWritePath(const std::string& path) {
    if (isAbsolute(path)) return path;
    if (climbsOut(path)) return "";
    return joinPath(hasOwnUserFolder() ? userFolder : dataFolder, path);
}

std::vector<std::string> resolveAllLayers(const std::string& path) {
    if (isAbsolute(path)) return {path};
    if (climbsOut(path)) return {};
    if (!hasOwnUserFolder()) return {joinPath(dataFolder, path)};
    return {joinPath(userFolder, path), joinPath(dataFolder, path)};
}

}  // namespace platform
