#pragma once
// Walks the lines of a text held in memory, the way the game reads its data
// files: a line ends at LF, CRs are dropped, and past the end every line is
// empty (so every number there is 0).
#include <cstddef>
#include <string>
#include <string_view>

class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return position_ >= text_.size(); }
    // The next line as text, without its CRs.
    std::string nextText();
    // The next line as a number (numericLine).
    int nextNumber();
    // Skips count lines, or fewer when the text ends first.
    void skip(long long count);

private:
    std::string_view nextRaw();

    std::string_view text_;
    std::size_t position_ = 0;
};
