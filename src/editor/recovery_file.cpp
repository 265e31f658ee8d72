/*
 * Packs an unsaved level into one string of bytes and unpacks it again. Encoding writes the
 * header, the name and two counted blocks, and decoding takes them in that same order from the
 * front of a shrinking view. The order and the line ends must therefore change in both together.
 */
#include "editor/recovery_file.h"

#include <charconv>
#include <string_view>

namespace {

const std::string header = "Zorvinks unsaved level 1";
const std::string lineEnd = "\r\n";

// Reads up to the next LF (a CR before it dropped); false at the end of the bytes.
bool takeLine(std::string_view& rest, std::string& line) {
    // Without an LF neither the view nor the line is touched.
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return false;
    line.assign(rest.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    rest.remove_prefix(end + 1);
    return true;
}

// A count line, then that many bytes; false with the reason otherwise.
std::string takeCounted(std::string_view& rest, long long limit, std::string& text) {
    std::string line;
    if (!takeLine(rest, line)) return "ends before a count";
    long long count = -1;
    const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), count);
    // The whole line must be digits: "12x" stops early, "-5" is below 0, and a number too large
    // for the type comes back as an error.
    if (line.empty() || error != std::errc() || next != line.data() + line.size() || count < 0)
        return "a count is not a number";
    // The count is held to the limit and to the bytes left before anything is copied.
    if (count > limit) return "a count is beyond the game's limits";
    if (static_cast<long long>(rest.size()) < count) return "ends early";
    text.assign(rest.substr(0, static_cast<std::size_t>(count)));
    rest.remove_prefix(static_cast<std::size_t>(count));
    return {};
}

void putCounted(std::string& out, const std::string& text) {
    // The size is in bytes and nothing follows the text, so the next count starts right after its
    // last byte.
    out += std::to_string(text.size()) + lineEnd + text;
}

}  // namespace

std::string encodeRecoveredLevel(const RecoveredLevel& level) {
    std::string out = header + lineEnd + level.name + lineEnd;
    putCounted(out, level.mapText);
    putCounted(out, level.solution);
    return out;
}

std::string decodeRecoveredLevel(const std::string& bytes, RecoveredLevel& level) {
    std::string_view rest = bytes;
    std::string line;
    if (!takeLine(rest, line) || line != header) return "not a recovery file";
    // Filled apart from the caller's level, which is assigned only once the whole file has passed;
    // a refusal leaves it as it was.
    RecoveredLevel read;
    if (!takeLine(rest, read.name)) return "ends before the name";
    if (!read.name.empty() && !isSafeLevelName(read.name)) return "the name is not a plain name";
    if (std::string problem = takeCounted(rest, maxLevelFileBytes, read.mapText); !problem.empty())
        return problem;
    if (std::string problem = takeCounted(rest, maxSolutionBytes, read.solution); !problem.empty())
        return problem;
    if (!rest.empty()) return "bytes after the solution";
    level = read;
    return {};
}
