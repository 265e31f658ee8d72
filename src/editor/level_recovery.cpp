/*
 * Carries an unsaved editor session past the end of the program through one fixed file.
 * keepUnsavedLevel encodes the global editor state into it, and readRecoveredLevel decodes it on a
 * later visit. Reading does not delete the file: forgetRecoveredLevel is a separate call, so a
 * visit that opens no level leaves the offer standing.
 */
#include "editor/level_recovery.h"

#include "editor/editor_session.h"
#include "editor/level_store.h"
#include "level/level_text.h"
#include "platform/file.h"
#include "shell/file_notices.h"
#include "shell/game_log.h"

const std::string& recoveryFilePath() {
    static const std::string path = customLevelFolder + "/(unsaved).recovery";
    return path;
}

// Called on the way out of the game, which ends right after: a failure is
// logged, there is no screen left to tell it on.
void keepUnsavedLevel() {
    if (!editor.open || !editor.unsaved) return;
    const std::string& path = recoveryFilePath();
    if (!saveMayReplace(path, maxRecoveryFileBytes)) return;
    platform::makeDirectory(customLevelFolder);
    const RecoveredLevel level{editor.name, writeLevelText(editor.level), editor.solution};
    if (!platform::writeWholeFileAtomically(path, encodeRecoveredLevel(level))) {
        logProblem("Unsaved level not kept, " + saveProblemText(platform::lastWriteProblem()) +
                   ": " + path);
        return;
    }
    logLine("Unsaved level kept: " + path);
}

std::optional<RecoveredLevel> readRecoveredLevel() {
    const std::string& path = recoveryFilePath();
    std::string bytes;
    const platform::ReadCheck check =
        platform::readWholeFileChecked(path, maxRecoveryFileBytes, bytes);
    // A missing file leaves before ok() is asked, so having nothing to recover raises no notice.
    if (check.missing()) return std::nullopt;
    if (!check.ok()) {
        noteUnreadableFile(path, check);
        return std::nullopt;
    }
    RecoveredLevel level;
    // The decoder answers with the reason as text, empty on success. The half-filled level is
    // dropped on failure, and the file stays on disk.
    if (const std::string problem = decodeRecoveredLevel(bytes, level); !problem.empty()) {
        logProblem("Unsaved level not offered, " + problem + ": " + path);
        return std::nullopt;
    }
    return level;
}

void forgetRecoveredLevel() {
    if (platform::deleteFile(recoveryFilePath()))
        logLine("Unsaved level removed: " + recoveryFilePath());
}
