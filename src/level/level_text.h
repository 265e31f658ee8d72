#pragma once
// The one reader and the one writer of the level file's text: one value a
// line, CR LF, the cells layer by layer, column by column, then the entity
// records with their actions. The game's loader and the editor both read
// through here, so the two can never disagree about a file.
#include <string>
#include <string_view>

#include "level/level_record.h"

std::string writeLevelText(const LevelFile& level);
// Empty when read; otherwise why the text was refused ("bad size", "too many
// entities", "too many actions"; the limits are in level_limits.h). Values
// missing at the end of the text read as 0; records wholly past the end would
// all be of kind 0, which no rule knows, so reading stops there, and so do a
// record's actions.
std::string readLevelText(std::string_view text, LevelFile& level);
