#pragma once
// How the world and level files read a number from a line: leading blanks
// skipped, an optional sign, decimal digits up to the first other character;
// a line without digits is 0. A value too large for 32 bits stops at the
// nearest end of the range rather than wrapping, so an absurd size in a
// damaged file stays absurd (and is refused) instead of turning small.
#include <string_view>

int numericLine(std::string_view line);
