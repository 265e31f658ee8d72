#pragma once
// The level file's text for the level being edited, in the loader's format:
// one value a line, CR LF, the cells layer by layer, column by column, then
// the entity records with their actions.
#include <string>
#include <string_view>

#include "editor/edit_level.h"

std::string writeLevelText(const EditLevel& level);
// Empty when read; otherwise why the text was refused, with the loader's
// limits (level_limits.h). What the loader would read as 0 reads as 0 here.
std::string readLevelText(std::string_view text, EditLevel& level);
