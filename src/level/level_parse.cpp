#include "level/level_parse.h"

#include "level/level_codes.h"
#include "level/level_limits.h"
#include "level/level_settings.h"
#include "level/line_cursor.h"
#include "level/numeric_line.h"

namespace {

constexpr int linesPerAction = 8;

void readCells(LineCursor& lines, ParsedLevel& level) {
    level.grid.reset(level.width, level.height, level.layers);
    const MapGrid& grid = level.grid;
    for (int l = 0; l < grid.layers(); ++l) {
        for (int x = 0; x < grid.width(); ++x) {
            for (int y = 0; y < grid.height(); ++y) {
                tmappa& cell = level.grid.at(x, y, l);
                cell.tipo = lines.nextNumber();
                cell.icona = lines.nextNumber();
                if (cell.icona == tileNoFloor) continue;
                if (x > level.farthestX) level.farthestX = x;
                if (y > level.farthestY) level.farthestY = y;
                if (l == 0) level.floorCells += 1;
            }
        }
    }
}

// The record's sixth line is a number no rule reads, except in a settings
// record, where it holds the hint text.
tentity readRecordFields(LineCursor& lines, std::string& sixthLine) {
    tentity record;
    record.x = lines.nextNumber();
    record.y = lines.nextNumber();
    record.dx = lines.nextNumber();
    record.dy = lines.nextNumber();
    record.tipo = lines.nextNumber();
    sixthLine = lines.nextText();
    record.icona = numericLine(sixthLine);
    record.speed = lines.nextNumber();
    record.valore = lines.nextNumber();
    record.comando = lines.nextNumber();
    record.par1 = lines.nextNumber();
    record.par2 = lines.nextNumber();
    record.par3 = lines.nextNumber();
    record.timer = lines.nextNumber();
    record.duration = lines.nextNumber();
    record.maxDuration = lines.nextNumber();
    return record;
}

tazione readAction(LineCursor& lines) {
    tazione action;
    action.tipo = lines.nextNumber();
    action.x = lines.nextNumber();
    action.y = lines.nextNumber();
    for (int& p : action.par) p = lines.nextNumber();
    return action;
}

}  // namespace

std::string parseLevel(std::string_view text, ParsedLevel& level) {
    LineCursor lines(text);
    level.tileset = lines.nextText();
    lines.nextNumber();  // a value no rule uses
    level.layers = lines.nextNumber();
    level.width = lines.nextNumber();
    level.height = lines.nextNumber();
    if (!mapSizeAccepted(level.layers, level.width, level.height)) return "bad size";
    readCells(lines, level);

    const int count = lines.nextNumber();
    if (count > maxEntityRecords) return "too many entities";
    int actionsKept = 0;
    for (int i = 0; i < count && !lines.atEnd(); ++i) {
        std::string sixthLine;
        tentity record = readRecordFields(lines, sixthLine);
        if (record.tipo == kindLevelSettings) level.settings = settingsFromRecord(record, sixthLine);
        const int actionCount = lines.nextNumber();
        if (actionCount > maxActionsPerRecord) return "too many actions";
        if (record.tipo != kindSwitch) {
            lines.skip(static_cast<long long>(actionCount) * linesPerAction);
        } else {
            // Actions wholly past the end would be empty (code 0, none).
            for (int k = 0; k < actionCount && !lines.atEnd(); ++k) {
                if (++actionsKept > maxActionsPerLevel) return "too many actions";
                record.azioni.push_back(readAction(lines));
            }
        }
        level.records.push_back(std::move(record));
    }
    return {};
}
