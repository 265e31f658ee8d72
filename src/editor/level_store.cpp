#include "editor/level_store.h"

#include "level/level_limits.h"
#include "platform/file.h"
#include "shell/game_state.h"

namespace {

const std::string levelFolder = "user/levels";
const std::string mapSuffix = ".map";

bool nameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string readChecked(const std::string& path, long long limit, std::string& text) {
    const platform::ReadCheck check = platform::readWholeFileChecked(path, limit, text);
    if (check.missing()) return "missing";
    return check.reason;
}

}  // namespace

bool isSafeLevelName(const std::string& name) {
    if (name.empty() || static_cast<int>(name.size()) > maxLevelNameLength) return false;
    for (char c : name) {
        if (!nameCharacter(c)) return false;
    }
    return true;
}

std::string levelFileOf(const std::string& name) { return levelFolder + "/" + name + mapSuffix; }

std::string solutionFileOf(const std::string& name) { return levelFolder + "/" + name + ".script"; }

std::vector<std::string> listCustomLevels() {
    std::vector<std::string> names;
    for (const std::string& entry : platform::listDirectory(levelFolder)) {
        if (!endsWith(entry, mapSuffix)) continue;
        const std::string name = entry.substr(0, entry.size() - mapSuffix.size());
        if (isSafeLevelName(name)) names.push_back(name);
    }
    return names;
}

std::string readCustomLevel(const std::string& name, std::string& text) {
    if (!isSafeLevelName(name)) return "not a plain name";
    return readChecked(levelFileOf(name), maxLevelFileBytes, text);
}

std::string readCustomSolution(const std::string& name) {
    std::string text;
    if (!isSafeLevelName(name)) return {};
    if (!readChecked(solutionFileOf(name), maxSolutionFileBytes, text).empty()) return {};
    return text;
}

std::string readShippedLevel(int number, std::string& text) {
    return readChecked("maps/" + std::to_string(number) + mapSuffix, maxLevelFileBytes, text);
}

bool saveCustomLevel(const std::string& name, const std::string& mapText,
                     const std::string& solutionText) {
    if (!isSafeLevelName(name)) return false;
    platform::makeDirectory(levelFolder);
    if (!platform::writeWholeFileAtomically(levelFileOf(name), mapText)) {
        logProblem("Level not saved: " + levelFileOf(name));
        return false;
    }
    if (solutionText.empty()) {
        platform::deleteFile(solutionFileOf(name));
        return true;
    }
    if (!platform::writeWholeFileAtomically(solutionFileOf(name), solutionText)) {
        logProblem("Solution not saved: " + solutionFileOf(name));
        return false;
    }
    logLine("Level saved: " + levelFileOf(name));
    return true;
}
