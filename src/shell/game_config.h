#pragma once
// "user/game.cfg": two lines, the last player profile and the language. The
// per-player settings live in the profile itself; this file only points to it.
#include <string>

extern std::string userName;  // current profile name, "" when none
extern std::string langName;  // current language name

// Sets userName and langName from the file; a file that cannot be opened for
// reading and writing leaves both unchanged.
void readGameConfig();

// Writes name and langName as the file's two lines (the last step of a profile
// save). The file is replaced as a whole, so a shorter name never leaves the
// tail of a longer one behind. Returns false when nothing could be written.
bool writeGameConfig(const std::string& name);

void resetGameConfig();
