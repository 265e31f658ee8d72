/*
 * Turns file problems into log lines at once and into notices that wait for a screen. The failure
 * functions add to pending; takeFileNotices puts the words in and empties it. Two memories limit
 * repeats: unreadableTold holds paths, saveProblemTold the last problem of each path. Taking the
 * notices leaves both alone; a successful read or save erases that path's entry.
 */
#include "shell/file_notices.h"

#include <map>
#include <set>

#include "shell/game_globals.h"
#include "shell/game_log.h"

namespace {

// Kept as numbers, not words: a notice from before the language was loaded
// is shown in it.
struct Notice {
    int heading = 0;
    std::string path;  // "" when the notice names no file
    bool withReason = false;
    platform::WriteProblem problem = platform::WriteProblem::None;
};
std::vector<Notice> pending;
std::set<std::string> unreadableTold;
// The problem last told for each saved file, until a save of it works.
std::map<std::string, platform::WriteProblem> saveProblemTold;

// Wording for the log, independent of the loaded language. It tells a read-only file from a
// read-only folder, while saveProblemText gives the former its general text.
std::string englishReason(platform::WriteProblem problem) {
    switch (problem) {
        case platform::WriteProblem::DiskFull:
            return "disk full";
        case platform::WriteProblem::ReadOnly:
            return "folder is read-only";
        case platform::WriteProblem::FileReadOnly:
            return "file is read-only";
        default:
            return "cannot write";
    }
}

}  // namespace

std::string saveProblemText(platform::WriteProblem problem) {
    switch (problem) {
        case platform::WriteProblem::DiskFull:
            return langText[textDiskFull];
        case platform::WriteProblem::ReadOnly:
            return langText[textFolderReadOnly];
        default:
            return langText[textCannotWrite];
    }
}

void noteUnreadableFile(const std::string& path, const platform::ReadCheck& check) {
    logProblem("Cannot read " + path + ": " + check.reason + "; left as it is");
    // Marked here so that a later saveMayReplace for the same path logs but queues no second
    // notice.
    unreadableTold.insert(path);
    pending.push_back({textCannotRead, path});
}

bool saveMayReplace(const std::string& path, std::int64_t maxBytes) {
    const platform::ReadCheck check = platform::checkReadable(path, maxBytes);
    // A missing file counts as replaceable, or a first save could not create it.
    if (check.ok() || check.missing()) return true;
    logProblem("Not saved over " + path + ", it cannot be read: " + check.reason);
    if (unreadableTold.insert(path).second) pending.push_back({textCannotRead, path});
    return false;
}

void noteFileReadable(const std::string& path) { unreadableTold.erase(path); }

void noteSaveFailed(const std::string& path, platform::WriteProblem problem) {
    logProblem("Not saved: " + path + ", " + englishReason(problem));
    const auto told = saveProblemTold.find(path);
    // Just the latest problem is remembered: disk full, disk full, read-only, disk full queues
    // three notices.
    if (told != saveProblemTold.end() && told->second == problem) return;
    saveProblemTold[path] = problem;
    pending.push_back({textNotSaved, path, true, problem});
}

void noteSaveWorked(const std::string& path) { saveProblemTold.erase(path); }

void noteUserFolderUnwritable(platform::WriteProblem problem,
                              const std::vector<std::string>& savedPaths) {
    logProblem("Progress will not be saved: the user folder takes no file, " +
               englishReason(problem));
    // Marks these paths as already told, so a later failure with this problem is only logged; a
    // different one still gets a notice.
    for (const std::string& path : savedPaths) saveProblemTold[path] = problem;
    pending.push_back({textProgressNotSaved, "", true, problem});
}

std::vector<NoticeLines> takeFileNotices() {
    std::vector<NoticeLines> taken;
    for (const Notice& notice : pending) {
        // A failed save of user/game.cfg on a full disk gives three lines: text 77, the path, text
        // 78.
        NoticeLines lines{langText[notice.heading]};
        if (!notice.path.empty()) lines.push_back(notice.path);
        if (notice.withReason) lines.push_back(saveProblemText(notice.problem));
        taken.push_back(lines);
    }
    pending.clear();
    return taken;
}

void resetFileNotices() {
    pending.clear();
    unreadableTold.clear();
    saveProblemTold.clear();
}
