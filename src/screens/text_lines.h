#pragma once
// Reading the first lines of a text file that comes from outside the game
// (language and help files): bounded in lines, line length and bytes read,
// so a damaged or hostile file costs little and never exhausts memory.
#include <optional>
#include <string>
#include <vector>

struct TextLineLimits {
    int maxLines = 100;
    int maxLineBytes = 1024;       // the rest of a longer line is skipped
    long long maxBytes = 1 << 20;  // a larger file is refused
};

// The lines (LF ends a line, CR and NUL bytes are dropped), or nothing when
// the file is missing, cannot be read, is not a regular file or is larger
// than maxBytes (logged, but for a missing file). `cutShort`, when given,
// tells whether a limit left part of the file unread.
std::optional<std::vector<std::string>> readTextLines(const std::string& path,
                                                      const TextLineLimits& limits = {},
                                                      bool* cutShort = nullptr);
