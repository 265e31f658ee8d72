#include "level/line_cursor.h"

#include "level/numeric_line.h"

std::string_view LineCursor::nextRaw() {
    if (atEnd()) return {};
    std::size_t end = text_.find('\n', position_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(position_, end - position_);
    position_ = end + 1;
    return line;
}

std::string LineCursor::nextText() {
    std::string line;
    for (char c : nextRaw()) {
        if (c != '\r') line += c;
    }
    return line;
}

// A CR anywhere in the line is dropped before the line is read as a number,
// as it would be from a line read whole.
int LineCursor::nextNumber() {
    std::string_view raw = nextRaw();
    if (raw.find('\r') == std::string_view::npos) return numericLine(raw);
    std::string clean;
    for (char c : raw) {
        if (c != '\r') clean += c;
    }
    return numericLine(clean);
}

void LineCursor::skip(long long count) {
    for (long long i = 0; i < count && !atEnd(); ++i) nextRaw();
}
