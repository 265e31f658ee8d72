#pragma once
// The settings row of the selected object: a chip per setting (for a switch,
// those of its shown action, with the chips that choose and remove it), laid
// out to fit the row.
#include <vector>

#include "editor/chip.h"

// The chips of the selected entity, all of them left of `right`.
std::vector<Chip> entityChips(int right);
