#pragma once
// A level not saved outlives the end of the game. When the game is ended
// under the editor or its test run without the player's answer (a second
// close request, a stop signal), the level is written to a recovery file in
// the player's levels folder; the next visit to the editor offers it back.
// The file's name is none the lists of levels can show ("(unsaved)" is not
// a level name, and it does not end in ".map"), and none the start-up's
// sweep of unfinished saves takes for a temporary file.
#include <optional>
#include <string>

#include "editor/recovery_file.h"

// "user/levels/(unsaved).recovery".
const std::string& recoveryFilePath();

// Writes the open editor session's level, with its name and kept solution,
// when it has changes not saved; nothing otherwise. A recovery file that
// cannot be read is left as it is, never written over.
void keepUnsavedLevel();

// The level an earlier end of the game kept, when there is one to offer. A
// file that cannot be read is told about and left alone; one that is not a
// recovery file is logged and not offered.
std::optional<RecoveredLevel> readRecoveredLevel();
// Once its level was restored, or the player opened another instead.
void forgetRecoveredLevel();
