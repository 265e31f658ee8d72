#pragma once
// "user/game.cfg": two lines, the last player profile and the language. The
// per-player settings live in the profile itself; this file only points to it.
// A player who chose smooth scaling has a third line, "smooth": readers that
// know only two lines never look past them, and a file without it is sharp.
#include <string>

inline constexpr const char* gameConfigPath = "user/game.cfg";

extern std::string userName;  // current profile name, "" when none
extern std::string langName;  // current language name
extern int smoothScaling;     // 1: the picture fills the window, filtered; 0: whole factors

// Sets userName, langName and smoothScaling (handed to the display) from the
// file; a file that is missing or cannot be read leaves them unchanged (and
// one that cannot be read is never written over).
void readGameConfig();

// Writes name and langName as the file's two lines, and "smooth" when chosen
// (the last step of a profile save). The file is replaced as a whole, so a
// shorter name never leaves the tail of a longer one behind. Returns false
// (the player told) when nothing could be written.
bool writeGameConfig(const std::string& name);

// smoothScaling to the display, which keeps it across mode changes.
void applyScalingChoice();

void resetGameConfig();
