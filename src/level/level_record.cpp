/*
 * Finds cells in the flat vector without a bounds check. With height 5, cell (1, 2) of layer 0 is
 * at 7.
 */
#include "level/level_record.h"

#include <cstddef>

namespace {

std::size_t cellIndex(const LevelFile& file, int x, int y, int layer) {
    return (static_cast<std::size_t>(layer) * file.width + x) * file.height + y;
}

}  // namespace

tmappa& LevelFile::cell(int x, int y, int layer) { return cells[cellIndex(*this, x, y, layer)]; }

const tmappa& LevelFile::cell(int x, int y, int layer) const {
    return cells[cellIndex(*this, x, y, layer)];
}
