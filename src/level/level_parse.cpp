/*
 * Converts level text in two steps: readLevelText fills a local LevelFile, then its header, cells
 * and records are carried over into the ParsedLevel. A refused text returns before the ParsedLevel
 * is touched.
 */
#include "level/level_parse.h"

#include "level/level_codes.h"
#include "level/level_record.h"
#include "level/level_settings.h"
#include "level/level_text.h"

namespace {

void takeCells(const LevelFile& file, ParsedLevel& level) {
    level.grid.reset(file.width, file.height, file.layers);
    // The loops use the grid's sizes, not the file's: reset makes them all 0 when one side is 0,
    // so no cell is asked for.
    const MapGrid& grid = level.grid;
    for (int l = 0; l < grid.layers(); ++l) {
        for (int x = 0; x < grid.width(); ++x) {
            for (int y = 0; y < grid.height(); ++y) {
                const tmappa& cell = file.cell(x, y, l);
                level.grid.at(x, y, l) = cell;
                // Cells without floor are stored but don't stretch the extents: a lone floor tile
                // at (4, 2) gives farthestX 4 and farthestY 2.
                if (cell.icona == tileNoFloor) continue;
                if (x > level.farthestX) level.farthestX = x;
                if (y > level.farthestY) level.farthestY = y;
                if (l == 0) level.floorCells += 1;
            }
        }
    }
}

// Only a switch acts on its actions; the other kinds drop theirs.
tentity entityOf(LevelRecord& record) {
    tentity entity;
    entity.x = record.x;
    entity.y = record.y;
    entity.dx = record.dx;
    entity.dy = record.dy;
    entity.tipo = record.tipo;
    entity.icona = record.icona;
    entity.speed = record.speed;
    entity.valore = record.valore;
    entity.comando = record.comando;
    entity.par1 = record.par1;
    entity.par2 = record.par2;
    entity.par3 = record.par3;
    entity.timer = record.timer;
    entity.duration = record.duration;
    entity.maxDuration = record.maxDuration;
    // The actions are moved out, so the record can't be used for them afterwards.
    if (record.tipo == kindSwitch) entity.azioni = std::move(record.azioni);
    return entity;
}

}  // namespace

std::string parseLevel(std::string_view text, ParsedLevel& level) {
    LevelFile file;
    if (std::string problem = readLevelText(text, file); !problem.empty()) return problem;
    level.tileset = std::move(file.tileset);
    level.layers = file.layers;
    level.width = file.width;
    level.height = file.height;
    takeCells(file, level);
    for (LevelRecord& record : file.entities) {
        // A settings record also joins the entity records below, without its text, which only
        // settingsFromRecord gets to see.
        if (record.tipo == kindLevelSettings) level.settings = settingsFromRecord(record);
        level.records.push_back(entityOf(record));
    }
    return {};
}
