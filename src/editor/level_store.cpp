/*
 * Finds, reads and writes the level and solution files of the player's folder, and reads the
 * shipped levels. Names become paths in levelFileOf and solutionFileOf alone, so reading, checking
 * and writing agree on where a file is. The reading functions refuse an unsafe name before they
 * build a path. writeLevelPair carries out a SolutionStep that was decided beforehand and does not
 * itself look at what it replaces.
 */
#include "editor/level_store.h"

#include <memory>

#include "level/level_limits.h"
#include "platform/file.h"

namespace {

const std::string& levelFolder = customLevelFolder;
const std::string mapSuffix = ".map";

// Plain ranges rather than the library's letter test, so the answer does not depend on the locale
// and the bytes of an accented letter are refused.
bool nameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

// The text must be longer than the ending, so a file named just ".map" is no level with an empty
// name. The size test also comes first because the subtraction would wrap round on a shorter text.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string readChecked(const std::string& path, long long limit, std::string& text) {
    const platform::ReadCheck check = platform::readWholeFileChecked(path, limit, text);
    if (check.missing()) return "missing";
    return check.reason;
}

// The level files of the folder, by the names their files have: only
// regular files, so a folder, a pipe or a device named "x.map" is no level.
std::vector<std::string> levelFileNames() {
    std::vector<std::string> names;
    for (const std::string& entry : platform::listDirectory(levelFolder)) {
        // The name is tested first, so only entries ending in ".map" cost a look at the file
        // itself.
        if (!endsWith(entry, mapSuffix) || !platform::isRegularFile(levelFolder + "/" + entry))
            continue;
        names.push_back(entry.substr(0, entry.size() - mapSuffix.size()));
    }
    return names;
}

}  // namespace

bool isSafeLevelName(const std::string& name) {
    // 24 characters still pass, 25 do not; an empty name is refused as well.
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
    for (const std::string& name : levelFileNames()) {
        if (isSafeLevelName(name)) names.push_back(name);
    }
    return names;
}

std::vector<std::string> listUnusableLevelNames() {
    std::vector<std::string> names;
    for (const std::string& name : levelFileNames()) {
        // "my level.map" is listed as "my level", and so is a plain name of 25 letters; ".old.map"
        // is passed over as hidden.
        if (!isSafeLevelName(name) && !name.starts_with('.')) names.push_back(name);
    }
    return names;
}

std::string readCustomLevel(const std::string& name, std::string& text) {
    if (!isSafeLevelName(name)) return "not a plain name";
    return readChecked(levelFileOf(name), maxLevelFileBytes, text);
}

// A bad name, a missing file and a failed read all give "", so a caller that must tell them apart
// needs checkSolutionFile.
std::string readCustomSolution(const std::string& name) {
    std::string text;
    if (!isSafeLevelName(name)) return {};
    if (!readChecked(solutionFileOf(name), maxSolutionFileBytes, text).empty()) return {};
    return text;
}

std::string readShippedLevel(int number, std::string& text) {
    return readChecked("maps/" + std::to_string(number) + mapSuffix, maxLevelFileBytes, text);
}

platform::ReadCheck checkLevelFile(const std::string& name) {
    return platform::checkReadable(levelFileOf(name), maxLevelFileBytes);
}

platform::ReadCheck checkSolutionFile(const std::string& name) {
    return platform::checkReadable(solutionFileOf(name), maxSolutionBytes);
}

// Every byte of both files is on the disk before either replaces its old
// file; only the two renames (and the removal of a solution that no longer
// fits) come after.
std::string writeLevelPair(const std::string& name, const std::string& mapText,
                           SolutionStep solution, const std::string& solutionText,
                           platform::WriteProblem& problem) {
    const std::string mapPath = levelFileOf(name);
    const std::string solutionPath = solutionFileOf(name);
    // The result is not looked at: if the folder is not there afterwards, opening the file in it
    // fails and is reported below.
    platform::makeDirectory(levelFolder);
    const std::unique_ptr<platform::File> map = platform::File::openAtomic(mapPath);
    if (!map) {
        // With no File object to ask, the reason has to come from the platform, and before another
        // file call is made.
        problem = platform::lastWriteProblem();
        return mapPath;
    }
    map->writeBytes(mapText.data(), mapText.size());
    // Stays null for Remove and Keep, which is what skips the solution's steps further down.
    std::unique_ptr<platform::File> script;
    if (solution == SolutionStep::Write) {
        script = platform::File::openAtomic(solutionPath);
        if (!script) {
            problem = platform::lastWriteProblem();
            return solutionPath;
        }
        script->writeBytes(solutionText.data(), solutionText.size());
    }
    // Both files are prepared before either is committed, so a failure up to here returns with
    // neither old file replaced.
    if (!map->prepareCommit()) {
        problem = map->writeProblem();
        return mapPath;
    }
    if (script && !script->prepareCommit()) {
        problem = script->writeProblem();
        return solutionPath;
    }
    // The level goes first: if its commit fails, the solution has been neither replaced nor
    // removed.
    if (!map->commit()) {
        problem = map->writeProblem();
        return mapPath;
    }
    if (script && !script->commit()) {
        problem = script->writeProblem();
        return solutionPath;
    }
    // A removal that fails because the file is already gone is no failure; only a solution still
    // there afterwards is reported.
    if (solution == SolutionStep::Remove && !platform::deleteFile(solutionPath) &&
        platform::fileExists(solutionPath)) {
        problem = platform::WriteProblem::Other;
        return solutionPath;
    }
    problem = platform::WriteProblem::None;
    return {};
}
