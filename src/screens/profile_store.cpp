// Loading and saving the current player's profile. A profile name comes from
// outside (game.cfg, the user folder, the keyboard) and becomes a file name,
// so a name that could leave user/ is refused before any file is touched.
#include "screens/profile_store.h"

#include <string>

#include "effects/sound_slots.h"
#include "platform/file.h"
#include "screens/language.h"
#include "screens/profile_file.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "screens/title_screen.h"
#include "shell/game_state.h"

namespace {

constexpr int speedBonusPointsPerBonus = 5000;
// Field numbers, counted from 1 in file order.
constexpr int languageField = 9;
constexpr int displayModeField = 10;

std::string profilePath(const std::string& name) { return "user/" + name + ".user"; }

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
    speedBonuses = profile.marker == 0 ? 3 : profile.speedBonuses;
}

// The bytes of the file, or false when it is not there, cannot be read or is
// far larger than any profile.
enum class ProfileRead { Missing, TooLarge, Read };

ProfileRead readProfileBytes(const std::string& path, std::string& bytes) {
    std::unique_ptr<platform::File> file = platform::File::open(path, platform::FileMode::Read);
    if (!file) return ProfileRead::Missing;
    const std::int64_t size = file->size();
    file->close();
    if (size > profileSizeLimit) return ProfileRead::TooLarge;
    if (!platform::readWholeFile(path, bytes)) return ProfileRead::Missing;
    return ProfileRead::Read;
}

void applyVolumes() {
    applyDedicatedChannelVolumes();
    setSoundSlotVolume(sfxVolume, -1);
}

}  // namespace

bool loadProfileChecked(const std::string& name) {
    gameCompleted = 0;
    if (name.empty()) return false;
    if (!isSafeProfileName(name)) {
        logLine("Profile refused, not a plain file name: " + printableName(name));
        userName.clear();
        return false;
    }
    std::string bytes;
    switch (readProfileBytes(profilePath(name), bytes)) {
        case ProfileRead::Missing:
            // An unknown name becomes a new profile with the values of now.
            saveProfile(name);
            userName = name;
            return true;
        case ProfileRead::TooLarge:
            logLine("Profile refused, far too large: " + profilePath(name));
            userName.clear();
            return false;
        case ProfileRead::Read:
            break;
    }
    const ProfileData profile = decodeProfile(bytes, profileFromGlobals(name));
    if (profile.fieldsRead < profileFieldCount) {
        logLine("Profile ends early after " + std::to_string(profile.fieldsRead) +
                " fields: " + profilePath(name));
    }
    takeProfile(profile);
    if (profile.fieldsRead >= displayModeField && profile.displayMode != fullScreen)
        setupDisplay(profile.displayMode);
    if (profile.fieldsRead >= languageField) loadLanguage(profile.language);
    speedBonusPoints = score % speedBonusPointsPerBonus;
    userName = name;
    levelInWorld = currentLevel % 10;
    applyVolumes();
    return true;
}

// Every way a profile becomes current comes through here, so the bonus
// games keep one rhythm however the player came in.
void loadProfile(const std::string& name) {
    loadProfileChecked(name);
    levelsSinceBonusGame = levelsSinceBonusGameAt(currentLevel);
}

void saveProfile(const std::string& name) {
    if (name.empty()) return;
    if (!isSafeProfileName(name)) {
        logLine("Profile not saved, not a plain file name: " + printableName(name));
        return;
    }
    if (!platform::writeWholeFileAtomically(profilePath(name),
                                            encodeProfile(profileFromGlobals(name)))) {
        logLine("Profile not saved: " + profilePath(name));
        return;
    }
    if (!writeGameConfig(name)) logLine("user/game.cfg not saved");
}
