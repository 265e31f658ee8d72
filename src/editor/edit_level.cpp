#include "editor/edit_level.h"

#include <algorithm>
#include <cstddef>

#include "level/level_settings.h"

namespace {

bool sameAction(const tazione& a, const tazione& b) {
    return a.tipo == b.tipo && a.x == b.x && a.y == b.y && a.par == b.par;
}

bool sameCells(const std::vector<tmappa>& a, const std::vector<tmappa>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].icona != b[i].icona || a[i].tipo != b[i].tipo) return false;
    }
    return true;
}

std::size_t cellIndex(const EditLevel& level, int x, int y, int layer) {
    return (static_cast<std::size_t>(layer) * level.width + x) * level.height + y;
}

}  // namespace

bool EditEntity::operator==(const EditEntity& o) const {
    if (x != o.x || y != o.y || dx != o.dx || dy != o.dy || tipo != o.tipo || icona != o.icona ||
        speed != o.speed || valore != o.valore || comando != o.comando || par1 != o.par1 ||
        par2 != o.par2 || par3 != o.par3 || timer != o.timer || duration != o.duration ||
        maxDuration != o.maxDuration || text != o.text || azioni.size() != o.azioni.size())
        return false;
    for (std::size_t i = 0; i < azioni.size(); ++i) {
        if (!sameAction(azioni[i], o.azioni[i])) return false;
    }
    return true;
}

tmappa& EditLevel::cell(int x, int y, int layer) { return cells[cellIndex(*this, x, y, layer)]; }

const tmappa& EditLevel::cell(int x, int y, int layer) const {
    return cells[cellIndex(*this, x, y, layer)];
}

int EditLevel::entityAt(int x, int y) const {
    for (int i = static_cast<int>(entities.size()) - 1; i >= 0; --i) {
        const EditEntity& e = entities[static_cast<std::size_t>(i)];
        if (e.tipo != kindLevelSettings && e.x == x && e.y == y) return i;
    }
    return -1;
}

bool EditLevel::operator==(const EditLevel& o) const {
    return tileset == o.tileset && spare == o.spare && layers == o.layers && width == o.width &&
           height == o.height && sameCells(cells, o.cells) && entities == o.entities;
}

EditLevel blankLevel(int width, int height) {
    EditLevel level;
    level.layers = editLayers;
    level.width = width;
    level.height = height;
    level.cells.assign(static_cast<std::size_t>(editLayers) * width * height, tmappa{});
    return level;
}

EditLevel resizedLevel(const EditLevel& level, int width, int height) {
    EditLevel resized = level;
    resized.width = width;
    resized.height = height;
    resized.cells.assign(static_cast<std::size_t>(level.layers) * width * height, tmappa{});
    for (int l = 0; l < level.layers; ++l) {
        for (int x = 0; x < width && x < level.width; ++x) {
            for (int y = 0; y < height && y < level.height; ++y) {
                resized.cell(x, y, l) = level.cell(x, y, l);
            }
        }
    }
    resized.entities.clear();
    for (EditEntity entity : level.entities) {
        if (entity.tipo == kindLevelSettings) {
            entity.x = std::clamp(entity.x, 0, std::max(width - 1, 0));
            entity.y = std::clamp(entity.y, 0, std::max(height - 1, 0));
        }
        if (resized.inside(entity.x, entity.y)) resized.entities.push_back(entity);
    }
    return resized;
}
