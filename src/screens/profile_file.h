#pragma once
// The profile file "user/" + name + ".user": twelve fields, text lines and
// 32-bit little-endian numbers, with no header. Kept apart from the globals so
// that reading and writing can be checked byte by byte.
#include <cstdint>
#include <string>

#include "shell/player_start.h"

constexpr int profileFieldCount = 12;
// A real profile is a few dozen bytes; anything this large is not one, and is
// refused before it is read.
constexpr std::int64_t profileSizeLimit = 64 * 1024;
// Names typed on the profile screen stop at this length.
constexpr std::size_t profileNameLimit = 23;
// Far above anything a game reaches, and far enough below the int32 limit
// that the points of the levels still to come can never overflow the score or
// the level; a file with more is damaged and is brought down to these.
constexpr std::int32_t profileScoreLimit = 1000000000;
constexpr std::int32_t profileLevelLimit = 1000000;
// The game hands out three at most; the play screen draws one icon each.
constexpr std::int32_t profileSpeedBonusLimit = 99;

struct ProfileData {
    std::string name;
    std::int32_t score = 0;
    std::int32_t level = 1;
    std::int32_t completed = 0;
    std::int32_t lastLevelTime = 0;
    std::int32_t reserved = 0;  // gameMode + 1; 0 (every older file) means normal
    float musicVolume = kStartVolume;
    float sfxVolume = kStartVolume;
    std::string language;
    std::int32_t displayMode = 0;
    std::int32_t speedBonuses = kStartSpeedBonuses;
    std::int32_t marker = 1;  // 0 in a file means "give kStartSpeedBonuses"
    int fieldsRead = 0;       // how many fields the file held whole
};

std::string encodeProfile(const ProfileData& profile);
// A file that ends early keeps what it held whole; every later field keeps
// its value from `defaults`. Absurd numbers are brought back into range.
ProfileData decodeProfile(const std::string& bytes, const ProfileData& defaults);

// A name that stays a plain file name inside user/: not empty, no path
// separator, no "..", no NUL or other control byte.
bool isSafeProfileName(const std::string& name);
// What the profile screen lets a player type into a name.
bool isTypeableNameChar(int c);
// A name as it may appear in a log line: control bytes shown as '?'.
std::string printableName(const std::string& name);

// Mode 0 gentle, 1 normal, 2 hard, to and from the reserved field.
std::int32_t reservedFieldFor(int mode);
int gameModeFromReserved(std::int32_t reserved);
