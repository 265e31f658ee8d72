/*
 * Derives a complete save from one round number and recovers that number from saved bytes. The
 * setter fills the game's globals before a save; afterwards each checker takes a candidate round
 * from one part of the file and accepts it only if everything else agrees. Setter and checkers
 * repeat the same formulas, so a change to one has to be made in the other.
 */
#pragma once
// One round of saves as the save tests make it: every saved field follows
// from the round number. Given a file, the round functions name the round it
// holds whole, or -1 when it is empty, cut short or mixed from two rounds.
#include <cstdint>
#include <string>

#include "screens/profile_file.h"
#include "screens/score_report.h"
#include "screens/title_screen.h"
#include "shell/display_setup.h"
#include "shell/game_config.h"
#include "shell/game_state.h"

inline const char* const savedProfileName = "ANN";

inline std::string languageForRound(long round) { return "lang" + std::to_string(round); }

// Names of different lengths, so a file of one round is never a byte-for-byte
// prefix of the next.
inline std::string highScoreNameForRound(long round, int entry) {
    return "N" + std::to_string(round) + std::string(static_cast<std::size_t>(entry), 'x');
}

inline void setGlobalsForRound(long round) {
    // Kept unreduced, because profileRound recovers the round from the score.
    score = static_cast<int>(round);
    currentLevel = static_cast<int>(round % 1000) + 1;
    gameCompleted = static_cast<int>(round % 2);
    lastLevelTime = static_cast<int>(round % 100000);
    gameMode = static_cast<int>(round % 3);
    musicVolume = static_cast<float>(round % 101) / 100.0f;
    // Offset from the music so the two volumes never match: round 12 gives 0.12 and 0.62.
    sfxVolume = static_cast<float>((round + 50) % 101) / 100.0f;
    langName = languageForRound(round);
    fullScreen = static_cast<int>(round % 2);
    speedBonuses = static_cast<int>(round % 4);
    for (int i = 0; i < highScoreCount; ++i) {
        hiscoreScore[i] = static_cast<int>(round * 10 + 9 - i);
        hiscoreLevel[i] = i + 1;
        hiscoreName[i] = highScoreNameForRound(round, i);
        hiscoreCompleted[i] = i % 2;
        hiscoreLevelTime[i] = static_cast<int>(round % 100000);
    }
}

inline long profileRound(const std::string& bytes) {
    const ProfileData read = decodeProfile(bytes, ProfileData{});
    // Encoding the decoded fields again must reproduce the input exactly, which also rejects
    // surplus bytes that decoding might pass over.
    if (read.fieldsRead != profileFieldCount || encodeProfile(read) != bytes) return -1;
    const long round = read.score;
    // Round 12 needs level 13, completed 0 and reserved 1, which is one more than the gameMode set
    // for it.
    const bool matches = read.name == savedProfileName && read.level == round % 1000 + 1 &&
                         read.completed == round % 2 && read.lastLevelTime == round % 100000 &&
                         read.reserved == round % 3 + 1 &&
                         read.musicVolume == static_cast<float>(round % 101) / 100.0f &&
                         read.sfxVolume == static_cast<float>((round + 50) % 101) / 100.0f &&
                         read.language == languageForRound(round) &&
                         read.displayMode == round % 2 && read.speedBonuses == round % 4 &&
                         read.marker == 1;
    return matches ? round : -1;
}

inline void appendInt(std::string& out, std::int32_t value) {
    // Lowest byte first: 129 becomes 81 00 00 00 in hex.
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF);
}

// Row order and values must match what saveHighScores writes after setGlobalsForRound, or whole
// files would give -1.
inline std::string highScoreBytesForRound(long round) {
    std::string out;
    for (int i = 0; i < highScoreCount; ++i) {
        appendInt(out, static_cast<std::int32_t>(round * 10 + 9 - i));
        appendInt(out, i + 1);
        out += highScoreNameForRound(round, i) + "\r\n";
        appendInt(out, i % 2);
        appendInt(out, static_cast<std::int32_t>(round % 100000));
    }
    return out;
}

inline long highScoreRound(const std::string& bytes) {
    if (bytes.size() < 4) return -1;
    std::uint32_t first = 0;
    for (int i = 3; i >= 0; --i) first = (first << 8) | static_cast<unsigned char>(bytes[i]);
    // Undoes the top row's round * 10 + 9, so 129 gives 12. The division drops remainders and 130
    // gives 12 too; the full comparison rejects that.
    const long round = (static_cast<long>(first) - 9) / 10;
    return round >= 0 && bytes == highScoreBytesForRound(round) ? round : -1;
}

inline long gameConfigRound(const std::string& bytes) {
    const std::string head = std::string(savedProfileName) + "\r\nlang";
    if (!bytes.starts_with(head) || !bytes.ends_with("\r\n")) return -1;
    // The head ends in a letter, so the closing line break cannot overlap it and the length cannot
    // underflow.
    const std::string digits = bytes.substr(head.size(), bytes.size() - head.size() - 2);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    const long round = std::stol(digits);
    // Printing the number back rejects leading zeros, as in lang007.
    return bytes == head + std::to_string(round) + "\r\n" ? round : -1;
}
