#pragma once
#include <string>

namespace platform {

// One line of text to standard output.
void printLine(const std::string& text);
// One line of text to standard error.
void printErrorLine(const std::string& text);

}  // namespace platform
