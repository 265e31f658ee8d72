/*
 * Writes an edited level and its solution as a pair of files and words the result for the player.
 * saveLevel first gathers facts about both files, hands them to planLevelSave, and carries out the
 * step that comes back: ask, refuse or write. Both files are judged before either is written, so a
 * refusal over the solution leaves the level file alone too. After AskReplace nothing is written;
 * the answer comes in with another call, as replaceAgreed.
 */
#include "editor/level_save.h"

#include "editor/editor_texts.h"
#include "editor/level_save_plan.h"
#include "editor/level_store.h"
#include "level/level_limits.h"
#include "level/level_parse.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"

namespace {

// The order of the tests counts: being replaceable is asked only of a file that exists and could
// be read.
FoundFile foundFrom(const platform::ReadCheck& check, const std::string& path) {
    if (check.missing()) return FoundFile::Missing;
    if (!check.ok()) return FoundFile::Unreadable;
    if (platform::checkReplaceable(path) != platform::WriteProblem::None)
        return FoundFile::WriteProtected;
    return FoundFile::Readable;
}

// Told as the game's other saves tell it: the file and why.
LevelSaveResult kept(const std::string& path, const platform::ReadCheck& check) {
    LevelSaveResult result{LevelSaveResult::Outcome::Kept, path};
    // An unreadable file returns with no write problem set, which is how levelSaveMessage tells it
    // from a write-protected one.
    if (!check.ok()) {
        noteUnreadableFile(path, check);
        return result;
    }
    result.problem = platform::checkReplaceable(path);
    noteSaveFailed(path, result.problem);
    return result;
}

}  // namespace

// Tries the text on the level parser, whose empty answer means success. The size is tested first,
// so a text over the limit is never parsed.
bool loaderOpensLevel(const std::string& mapText) {
    if (static_cast<long long>(mapText.size()) > maxLevelFileBytes) return false;
    ParsedLevel parsed;
    return parseLevel(mapText, parsed).empty();
}

LevelSaveResult saveLevel(const LevelSaveRequest& request) {
    const std::string mapPath = levelFileOf(request.name);
    const std::string solutionPath = solutionFileOf(request.name);
    // Stops a bad name before any file is checked or written under it.
    if (!isSafeLevelName(request.name)) {
        return {LevelSaveResult::Outcome::Failed, mapPath, platform::WriteProblem::Other};
    }
    const platform::ReadCheck mapCheck = checkLevelFile(request.name);
    const platform::ReadCheck solutionCheck = checkSolutionFile(request.name);
    SaveFacts facts;
    facts.loaderOpens = loaderOpensLevel(request.mapText);
    facts.ownName = request.ownName;
    facts.replaceAgreed = request.replaceAgreed;
    facts.hasSolution = !request.solutionText.empty();
    facts.map = foundFrom(mapCheck, mapPath);
    facts.solution = foundFrom(solutionCheck, solutionPath);
    const SavePlan plan = planLevelSave(facts);
    switch (plan.step) {
        case SavePlan::Step::AskReplace:
            return {LevelSaveResult::Outcome::AskReplace, mapPath};
        case SavePlan::Step::RefuseTooBig:
            logProblem("Level not saved, the game could not open it: " + mapPath);
            return {LevelSaveResult::Outcome::TooBig, mapPath};
        case SavePlan::Step::RefuseLevelFile:
            return kept(mapPath, mapCheck);
        case SavePlan::Step::RefuseSolutionFile:
            return kept(solutionPath, solutionCheck);
        case SavePlan::Step::Write:
            break;
    }
    LevelSaveResult result;
    // Returns the path of the file that failed, or an empty one when the writing went well. A
    // successful result therefore carries no path, and its message uses the level's name.
    result.path = writeLevelPair(request.name, request.mapText, plan.solution, request.solutionText,
                                 result.problem);
    if (!result.path.empty()) {
        result.outcome = LevelSaveResult::Outcome::Failed;
        noteSaveFailed(result.path, result.problem);
        return result;
    }
    noteSaveWorked(mapPath);
    noteSaveWorked(solutionPath);
    logLine("Level saved: " + mapPath);
    return result;
}

std::string levelSaveMessage(const LevelSaveResult& result, const std::string& name) {
    switch (result.outcome) {
        case LevelSaveResult::Outcome::Saved:
            return editorText("saved") + " " + name;
        case LevelSaveResult::Outcome::AskReplace:
            return {};
        case LevelSaveResult::Outcome::TooBig:
            return editorText("save_too_big");
        case LevelSaveResult::Outcome::Kept:
            // Kept has two wordings: without a write problem the file could not be read; with one,
            // the shared line at the end gives the reason.
            if (result.problem == platform::WriteProblem::None)
                return langText[textCannotRead] + " " + result.path;
            break;
        case LevelSaveResult::Outcome::Failed:
            break;
    }
    return langText[textNotSaved] + " " + result.path + ", " + saveProblemText(result.problem);
}
