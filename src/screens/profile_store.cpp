// Loading and saving the current player's profile. A profile name comes from
// outside (game.cfg, the user folder, the keyboard) and becomes a file name,
// so a name that could leave user/ is refused before any file is touched.
#include "screens/profile_store.h"

#include <string>
#include <utility>

#include "effects/sound_slots.h"
#include "level/custom_level.h"
#include "platform/file.h"
#include "screens/language.h"
#include "screens/profile_file.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "screens/title_screen.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"

namespace {

constexpr int speedBonusPointsPerBonus = 5000;
std::function<void(ProfileData&)> progressAside;
// Field numbers, counted from 1 in file order.
constexpr int languageField = 9;
constexpr int displayModeField = 10;

// The file's fields where the game keeps them now: what a file lacks stays so.
ProfileData profileFromGlobals(const std::string& name) {
    ProfileData profile;
    profile.name = name;
    profile.score = score;
    profile.level = currentLevel;
    profile.completed = gameCompleted;
    profile.lastLevelTime = lastLevelTime;
    profile.reserved = reservedFieldFor(gameMode);
    profile.musicVolume = musicVolume;
    profile.sfxVolume = sfxVolume;
    profile.language = langName;
    profile.displayMode = fullScreen == 1 ? 1 : 0;  // -1: no display yet
    profile.speedBonuses = speedBonuses;
    profile.marker = 1;
    return profile;
}

void takeProfile(const ProfileData& profile) {
    score = profile.score;
    speedBonusPoints = profile.score;
    currentLevel = profile.level;
    gameCompleted = profile.completed;
    gameMode = gameModeFromReserved(profile.reserved);
    musicVolume = profile.musicVolume;
    sfxVolume = profile.sfxVolume;
    speedBonuses = profile.marker == 0 ? kStartSpeedBonuses : profile.speedBonuses;
}

platform::ReadCheck readProfileBytes(const std::string& name, std::string& bytes) {
    return platform::readWholeFileChecked(profilePathOf(name), profileSizeLimit, bytes);
}

void applyVolumes() {
    applyDedicatedChannelVolumes();
    setSoundSlotVolume(sfxVolume, -1);
}

}  // namespace

void setPlayersProgressAside(std::function<void(ProfileData&)> putBack) {
    progressAside = std::move(putBack);
}

std::string profilePathOf(const std::string& name) { return "user/" + name + ".user"; }

bool loadProfileChecked(const std::string& name) {
    gameCompleted = 0;
    if (name.empty()) return false;
    if (!isSafeProfileName(name)) {
        logLine("Profile refused, not a plain file name: " + printableName(name));
        userName.clear();
        return false;
    }
    std::string bytes;
    const platform::ReadCheck check = readProfileBytes(name, bytes);
    if (check.missing()) {
        // An unknown name becomes a new profile with the values of now.
        saveProfile(name);
        userName = name;
        levelsSinceBonusGame = levelsSinceBonusGameAt(currentLevel);
        return true;
    }
    // Any other failure is the player's file all the same: it is left as it
    // is, and the player who was current stays so.
    if (!check.ok()) {
        noteUnreadableFile(profilePathOf(name), check);
        return false;
    }
    noteFileReadable(profilePathOf(name));
    const ProfileData profile = decodeProfile(bytes, profileFromGlobals(name));
    if (profile.fieldsRead < profileFieldCount) {
        logLine("Profile ends early after " + std::to_string(profile.fieldsRead) +
                " fields: " + profilePathOf(name));
    }
    takeProfile(profile);
    if (profile.fieldsRead >= displayModeField && profile.displayMode != fullScreen)
        setupDisplay(profile.displayMode);
    if (profile.fieldsRead >= languageField) loadLanguage(profile.language);
    speedBonusPoints = score % speedBonusPointsPerBonus;
    userName = name;
    levelInWorld = currentLevel % 10;
    // Every way a profile becomes current comes through here, so the bonus
    // games keep one rhythm however the player came in.
    levelsSinceBonusGame = levelsSinceBonusGameAt(currentLevel);
    applyVolumes();
    return true;
}

void loadProfile(const std::string& name) { loadProfileChecked(name); }

ProfileRow readProfileRow(const std::string& name) {
    ProfileRow row;
    std::string bytes;
    const platform::ReadCheck check = readProfileBytes(name, bytes);
    if (!check.ok()) {
        logProblem("Profile " + printableName(name) + " unavailable: " + check.reason);
        return row;
    }
    const ProfileData profile = decodeProfile(bytes, ProfileData{});
    row.available = true;
    row.completed = profile.completed == 1;
    row.level = profile.level;
    return row;
}

// A failed save keeps the globals as they are; the next save point writes
// them again.
void saveProfile(const std::string& name) {
    if (name.empty()) return;
    // A custom level is played outside the player's progress: the level
    // number and score in the globals then are not the player's.
    if (customLevelActive()) return;
    if (!isSafeProfileName(name)) {
        logLine("Profile not saved, not a plain file name: " + printableName(name));
        return;
    }
    const std::string path = profilePathOf(name);
    if (!saveMayReplace(path, profileSizeLimit)) return;
    ProfileData profile = profileFromGlobals(name);
    if (progressAside) progressAside(profile);
    if (!platform::writeWholeFileAtomically(path, encodeProfile(profile))) {
        noteSaveFailed(path, platform::lastWriteProblem());
        return;
    }
    noteSaveWorked(path);
    writeGameConfig(name);
}
