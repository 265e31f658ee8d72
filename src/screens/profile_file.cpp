/*
 * Turns a profile into the bytes of its file and back, and decides which names and mode numbers
 * are acceptable. encodeProfile appends the fields one after another; decodeProfile takes them off
 * in the same order through one FieldReader, whose position all reads share, and then brings the
 * result into range with clampProfile. No field carries a tag, so position alone tells which is
 * which: a change to the order or width of a field must be made in both functions.
 */
#include "screens/profile_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

constexpr int modeGentle = 0;
constexpr int modeNormal = 1;
constexpr int modeHard = 2;

// The text must hold no line feed: the reader would end the field there and take every later field
// from the wrong place.
void putLine(std::string& out, const std::string& text) { out += text + "\r\n"; }

void putInt(std::string& out, std::int32_t value) {
    // The lowest byte goes first: 300 becomes 2C 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

void putFloat(std::string& out, float value) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putInt(out, bits);
}

// Reads fields off the front of the bytes; a field that is not there whole
// reports false and leaves its target alone.
class FieldReader {
public:
    explicit FieldReader(const std::string& bytes) : bytes_(bytes) {}

    bool line(std::string& text) {
        const std::size_t end = bytes_.find('\n', at_);
        // Without its line feed the text may be cut short, so it counts as missing and the
        // position stays put.
        if (end == std::string::npos) return false;
        text.clear();
        for (std::size_t i = at_; i < end; ++i) {
            if (bytes_[i] != '\r') text += bytes_[i];
        }
        at_ = end + 1;
        return true;
    }

    bool int32(std::int32_t& value) {
        // at_ never passes the end, so this unsigned subtraction cannot wrap.
        if (bytes_.size() - at_ < 4) return false;
        std::uint32_t bits = 0;
        // Runs from the last byte to the first, so the first ends up lowest; the unsigned char
        // cast keeps a byte above 127 from filling the higher bits with ones.
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
        value = static_cast<std::int32_t>(bits);
        at_ += 4;
        return true;
    }

    bool real(float& value) {
        std::int32_t bits = 0;
        if (!int32(bits)) return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }

private:
    // Only a reference: the bytes must outlive the reader.
    const std::string& bytes_;
    std::size_t at_ = 0;
};

float clampedVolume(float volume, float fallback) {
    // NaN fails both comparisons below and would otherwise come out as the volume.
    if (std::isnan(volume)) return fallback;
    if (volume < 0.0f) return 0.0f;
    if (volume > 1.0f) return 1.0f;
    return volume;
}

void clampProfile(ProfileData& profile, const ProfileData& defaults) {
    profile.level = std::clamp(profile.level, 1, profileLevelLimit);
    profile.score = std::clamp(profile.score, 0, profileScoreLimit);
    profile.completed = profile.completed != 0 ? 1 : 0;
    profile.musicVolume = clampedVolume(profile.musicVolume, defaults.musicVolume);
    profile.sfxVolume = clampedVolume(profile.sfxVolume, defaults.sfxVolume);
    profile.displayMode = profile.displayMode != 0 ? 1 : 0;
    profile.speedBonuses = std::clamp(profile.speedBonuses, 0, profileSpeedBonusLimit);
    // The language names a file under game/; one that would leave it is not used.
    if (!profile.language.empty() && !isSafeProfileName(profile.language))
        profile.language = defaults.language;
}

}  // namespace

std::string encodeProfile(const ProfileData& profile) {
    std::string out;
    putLine(out, profile.name);
    putInt(out, profile.score);
    putInt(out, profile.level);
    putInt(out, profile.completed);
    putInt(out, profile.lastLevelTime);
    putInt(out, profile.reserved);
    putFloat(out, profile.musicVolume);
    putFloat(out, profile.sfxVolume);
    putLine(out, profile.language);
    putInt(out, profile.displayMode);
    putInt(out, profile.speedBonuses);
    putInt(out, profile.marker);
    return out;
}

ProfileData decodeProfile(const std::string& bytes, const ProfileData& defaults) {
    ProfileData profile = defaults;
    profile.fieldsRead = 0;
    FieldReader reader(bytes);
    // Each field in file order; the first one missing ends the reading.
    const std::function<bool()> fields[profileFieldCount] = {
        [&] { return reader.line(profile.name); },
        [&] { return reader.int32(profile.score); },
        [&] { return reader.int32(profile.level); },
        [&] { return reader.int32(profile.completed); },
        [&] { return reader.int32(profile.lastLevelTime); },
        [&] { return reader.int32(profile.reserved); },
        [&] { return reader.real(profile.musicVolume); },
        [&] { return reader.real(profile.sfxVolume); },
        [&] { return reader.line(profile.language); },
        [&] { return reader.int32(profile.displayMode); },
        [&] { return reader.int32(profile.speedBonuses); },
        [&] { return reader.int32(profile.marker); }};
    // Stopping matters: a failed read leaves the position where it was, so the next field would
    // start on the wrong bytes. A file cut two bytes into the level gives fieldsRead 2 and the
    // default level.
    for (const auto& readField : fields) {
        if (!readField()) break;
        ++profile.fieldsRead;
    }
    // Values that came from the defaults are clamped too.
    clampProfile(profile, defaults);
    return profile;
}

bool isSafeProfileName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        // Where char is signed, a byte from 128 up is negative and would pass for a control byte;
        // as unsigned it is let through.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || c == '/' || c == '\\') return false;
    }
    return true;
}

bool isTypeableNameChar(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_';
}

std::string printableName(const std::string& name) {
    std::string shown;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        shown += (byte < 32 || byte == 127) ? '?' : c;
    }
    return shown;
}

std::int32_t reservedFieldFor(int mode) { return mode + 1; }

int gameModeFromReserved(std::int32_t reserved) {
    // Reserved 3 gives mode 2; 0, 4 or a negative number gives normal.
    if (reserved >= modeGentle + 1 && reserved <= modeHard + 1) return reserved - 1;
    return modeNormal;
}
