#pragma once
#include <string>

namespace platform {

// One line of text to standard output.
void printLine(const std::string& text);

}  // namespace platform
