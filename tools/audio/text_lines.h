// Reads a small text source (recipe or song) as numbered lines of whitespace-separated words,
// with comments removed (a '#' at the start of a word up to the end of the line). Both the effect recipes and the song notation build on this.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace zaudio {

struct TextLine {
    int number = 0;                  // 1-based line number in the file, for error messages
    bool indented = false;           // the line starts with blank space
    std::vector<std::string> words;  // never empty: blank and comment-only lines are skipped
};

// Thrown by the parsers; the message already names the file and line.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<TextLine> readTextLines(const std::string& path);

// "file:line: message", the format editors and compilers use.
[[noreturn]] void failAt(const std::string& path, int line, const std::string& message);

// Strict number parsing: the whole word must be a number.
bool parseDouble(const std::string& word, double& value);
bool parseInt(const std::string& word, int& value);

}  // namespace zaudio
