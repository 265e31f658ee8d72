/*
 * Reads a file byte by byte into lines, stopping at the line or byte limit, whichever comes first.
 * Overlong lines are shortened but still read to their end, so the next line starts in the right
 * place.
 */
#include "screens/text_lines.h"

#include <algorithm>

#include "platform/file.h"
#include "shell/game_log.h"

std::optional<std::vector<std::string>> readTextLines(const std::string& path,
                                                      const TextLineLimits& limits,
                                                      bool* cutShort) {
    platform::ReadCheck check;
    auto file = platform::File::openChecked(path, limits.maxBytes, check);
    if (!file) {
        if (!check.missing()) logProblem("Cannot read " + path + ": " + check.reason);
        return std::nullopt;
    }
    std::vector<std::string> lines;
    const long long size = file->size();
    const long long available = std::min<long long>(size, limits.maxBytes);
    std::string line;
    // True once a byte follows the last LF, so "a\nb" gives two lines but "a\n" only one.
    bool inLine = false;
    bool cut = false;
    long long read = 0;
    for (; read < available; ++read) {
        const char c = static_cast<char>(file->readByte());
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            inLine = false;
            if (static_cast<int>(lines.size()) >= limits.maxLines) {
                // The break skips the loop's own increment, so the LF just taken is counted here.
                // Otherwise a file ending exactly at its last allowed line would be reported as
                // cut short.
                ++read;
                break;
            }
            continue;
        }
        inLine = true;
        if (c == '\r' || c == '\0') continue;
        if (static_cast<int>(line.size()) < limits.maxLineBytes) {
            line += c;
        } else {
            cut = true;
        }
    }
    if (inLine && static_cast<int>(lines.size()) < limits.maxLines) lines.push_back(line);
    file->close();
    if (cutShort != nullptr) *cutShort = cut || read < size;
    return lines;
}
