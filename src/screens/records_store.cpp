/*
 * Merges each won run into the player's records file. A read has three outcomes: a missing file
 * gives empty records, a good one its decoded records, an unusable one nothing, and only the first
 * two let a write go ahead. Keeping a run is therefore read, merge, compare, then replace the
 * whole file. Showing records and keeping them go through the same read, so a problem told by one
 * is not told again by the other.
 */
#include "screens/records_store.h"

#include <optional>
#include <set>

#include "platform/file.h"
#include "play/play_state.h"
#include "screens/profile_file.h"
#include "screens/score_report.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"

namespace {

// A records file that cannot be used is told once, not at every win.
std::set<std::string> toldUnusable;

void tellUnusable(const std::string& path, const platform::ReadCheck& check) {
    // insert() reports true only for a path not yet in the set, so later failures of the same file
    // stay silent.
    if (toldUnusable.insert(path).second) noteUnreadableFile(path, check);
}

// Nothing when the file exists but cannot be used: it is told and kept.
std::optional<LevelBests> readUsableRecords(const std::string& name) {
    const std::string path = recordsPathOf(name);
    std::string bytes;
    const platform::ReadCheck check = platform::readWholeFileChecked(path, recordsSizeLimit, bytes);
    if (check.missing()) return LevelBests{};
    if (!check.ok()) {
        tellUnusable(path, check);
        return std::nullopt;
    }
    std::optional<LevelBests> records = decodeRecords(bytes);
    if (!records) {
        tellUnusable(path, {platform::ReadProblem::Unreadable, "not a records file"});
        return std::nullopt;
    }
    // A good read ends the silence: should the file become unusable later, it is told anew.
    toldUnusable.erase(path);
    noteFileReadable(path);
    return records;
}

}  // namespace

std::string recordsPathOf(const std::string& name) { return "user/" + name + ".records"; }

LevelBests readRecords(const std::string& name) {
    if (name.empty() || !isSafeProfileName(name)) return {};
    return readUsableRecords(name).value_or(LevelBests{});
}

void keepLevelRecord(const std::string& name, const LevelBest& run) {
    if (name.empty() || !isSafeProfileName(name) || run.level < 1) return;
    std::optional<LevelBests> records = readUsableRecords(name);
    if (!records) return;
    const auto kept = records->find(run.level);
    // A level without a record is merged with a default LevelBest.
    const LevelBest best = bestOf(kept == records->end() ? LevelBest{} : kept->second, run);
    if (kept != records->end() && kept->second == best) return;
    (*records)[run.level] = best;
    const std::string path = recordsPathOf(name);
    if (!saveMayReplace(path, recordsSizeLimit)) return;
    if (!platform::writeWholeFileAtomically(path, encodeRecords(*records))) {
        noteSaveFailed(path, platform::lastWriteProblem());
        return;
    }
    noteSaveWorked(path);
}

// Takes the play globals as they stand, so it must run before they are reset for another level.
void keepWonLevelRecord() {
    LevelBest run;
    run.level = currentLevel;
    run.walkersHome = walkersArrived;
    run.timeMs = lastLevelTime;
    run.commands = commandsPlaced;
    run.points = levelPointsFor(walkersSpawned, walkersLost, gameMode, lastLevelTime).gain;
    keepLevelRecord(userName, run);
}

void resetRecordsStore() { toldUnusable.clear(); }
