/*
 * Writes a player's best results as text, reads them back strictly and merges a new run into a
 * kept record. decodeRecords hands each filled line to recordFromLine and gives up on the whole
 * text at the first bad one, so a caller never gets half a table. Level 0 stands for no record in
 * bestOf, and a level below 1 is refused on reading.
 */
#include "screens/records_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace {

// Far above anything a level gives, far below the int32 limit.
constexpr long long numberLimit = 1'000'000'000;

std::optional<LevelBest> recordFromLine(const std::string& line) {
    std::array<long long, 5> numbers{};
    const char* at = line.data();
    const char* end = line.data() + line.size();
    for (long long& number : numbers) {
        while (at < end && *at == ' ') ++at;
        // from_chars skips no spaces itself and reports a number too big for long long as an
        // error; the limit then makes the int casts below lossless.
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc() || next == at || number < 0 || number > numberLimit)
            return std::nullopt;
        at = next;
    }
    // Anything after the fifth number refuses the line, even a trailing space.
    if (at != end || numbers[0] < 1) return std::nullopt;
    LevelBest record;
    record.level = static_cast<int>(numbers[0]);
    record.walkersHome = static_cast<int>(numbers[1]);
    record.timeMs = static_cast<int>(numbers[2]);
    record.commands = static_cast<int>(numbers[3]);
    record.points = static_cast<int>(numbers[4]);
    return record;
}

}  // namespace

std::string encodeRecords(const LevelBests& records) {
    std::string text = std::string(recordsFirstLine) + "\n";
    for (const auto& [level, record] : records) {
        text += std::to_string(level) + " " + std::to_string(record.walkersHome) + " " +
                std::to_string(record.timeMs) + " " + std::to_string(record.commands) + " " +
                std::to_string(record.points) + "\n";
    }
    return text;
}

std::optional<LevelBests> decodeRecords(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line;
    if (!std::getline(in, line) || line != recordsFirstLine) return std::nullopt;
    LevelBests records;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::optional<LevelBest> record = recordFromLine(line);
        if (!record) return std::nullopt;
        // A level listed twice keeps its later line.
        records[record->level] = *record;
    }
    return records;
}

LevelBest bestOf(const LevelBest& kept, const LevelBest& run) {
    if (kept.level == 0) return run;  // no record yet
    LevelBest best = kept;
    best.level = run.level;
    best.walkersHome = std::max(kept.walkersHome, run.walkersHome);
    // Lower is better for time and commands: a kept 40000 ms with 6 commands and a run of 38000 ms
    // with 9 give 38000 and 6.
    best.timeMs = std::min(kept.timeMs, run.timeMs);
    best.commands = std::min(kept.commands, run.commands);
    best.points = std::max(kept.points, run.points);
    return best;
}
