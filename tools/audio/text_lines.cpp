/*
 * Turns a text file into numbered word lists and gives its callers strict number parsing and
 * located errors. Lines are read in file order, cut at a comment, split on whitespace and kept
 * only if a word remains.
 */
#include "text_lines.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zaudio {

std::vector<TextLine> readTextLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ParseError("cannot open " + path);
    std::vector<TextLine> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines are dropped, so the numbers still match the file.
        ++number;
        // A comment starts with a '#' that begins a word, so sharps such as "F#4" stay notes.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
                raw.erase(i);
                break;
            }
        }
        TextLine line;
        line.number = number;
        line.indented = !raw.empty() && std::isspace(static_cast<unsigned char>(raw[0]));
        std::istringstream words(raw);
        for (std::string word; words >> word;) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void failAt(const std::string& path, int line, const std::string& message) {
    throw ParseError(path + ":" + std::to_string(line) + ": " + message);
}

bool parseDouble(const std::string& word, double& value) {
    // Without this check strtod would stop at the start, which is also the end, and an empty word
    // would pass.
    if (word.empty()) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size();
}

bool parseInt(const std::string& word, int& value) {
    const char* first = word.data();
    // from_chars rejects a leading plus, so "+3" is parsed from the 3 onwards.
    if (!word.empty() && word[0] == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size();
}

}  // namespace zaudio
