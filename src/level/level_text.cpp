/*
 * Turns a LevelFile into the level file's text and back, one value a line with no names or
 * markers, so a value's meaning rests on its position alone. The field lists of the writing and
 * reading functions must therefore stay in step: a field added, dropped or moved in one shifts
 * everything after it. Entities and actions are preceded by their count, while the number of cells
 * follows from layers, width and height.
 */
#include "level/level_text.h"

#include "level/level_codes.h"
#include "level/level_limits.h"
#include "level/level_settings.h"
#include "level/line_cursor.h"
#include "level/numeric_line.h"

namespace {

class LineWriter {
public:
    void text(const std::string& line) { out_ += line + "\r\n"; }
    void number(int value) { text(std::to_string(value)); }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

void writeEntity(LineWriter& out, const LevelRecord& e) {
    for (int value : {e.x, e.y, e.dx, e.dy, e.tipo}) out.number(value);
    if (e.tipo == kindLevelSettings) {
        // Tidied again on the way out, because a line feed left in the hint would push every later
        // value one line down.
        out.text(tidyHint(e.text));
    } else {
        out.number(e.icona);
    }
    for (int value : {e.speed, e.valore, e.comando, e.par1, e.par2, e.par3, e.timer, e.duration,
                      e.maxDuration}) {
        out.number(value);
    }
    out.number(static_cast<int>(e.azioni.size()));
    for (const tazione& action : e.azioni) {
        out.number(action.tipo);
        out.number(action.x);
        out.number(action.y);
        for (int p : action.par) out.number(p);
    }
}

// The sixth line is a number no rule reads, except in a settings record,
// where it holds the hint text.
LevelRecord readEntity(LineCursor& in) {
    LevelRecord e;
    for (int* field : {&e.x, &e.y, &e.dx, &e.dy, &e.tipo}) *field = in.nextNumber();
    // Taken as text because the kind, read just before, decides what the line means; nextNumber
    // would have lost the hint.
    const std::string sixthLine = in.nextText();
    e.icona = numericLine(sixthLine);
    if (e.tipo == kindLevelSettings) e.text = tidyHint(sixthLine);
    for (int* field : {&e.speed, &e.valore, &e.comando, &e.par1, &e.par2, &e.par3, &e.timer,
                       &e.duration, &e.maxDuration}) {
        *field = in.nextNumber();
    }
    return e;
}

tazione readAction(LineCursor& in) {
    tazione action;
    action.tipo = in.nextNumber();
    action.x = in.nextNumber();
    action.y = in.nextNumber();
    for (int& p : action.par) p = in.nextNumber();
    return action;
}

}  // namespace

std::string writeLevelText(const LevelFile& level) {
    LineWriter out;
    out.text(level.tileset);
    out.number(level.spare);
    out.number(level.layers);
    out.number(level.width);
    out.number(level.height);
    for (const tmappa& cell : level.cells) {
        out.number(cell.tipo);
        out.number(cell.icona);
    }
    out.number(static_cast<int>(level.entities.size()));
    for (const LevelRecord& entity : level.entities) writeEntity(out, entity);
    return out.take();
}

std::string readLevelText(std::string_view text, LevelFile& level) {
    LineCursor in(text);
    // Drops whatever the caller's level held. A refusal further down leaves it partly filled, so
    // its contents count only when the return is empty.
    level = LevelFile{};
    level.tileset = in.nextText();
    level.spare = in.nextNumber();
    level.layers = in.nextNumber();
    level.width = in.nextNumber();
    level.height = in.nextNumber();
    if (!mapSizeAccepted(level.layers, level.width, level.height)) return "bad size";
    // Widened before multiplying, so the product is not formed in int. The size check must come
    // first, since this allocates what the file claims.
    level.cells.resize(static_cast<std::size_t>(level.layers) * level.width * level.height);
    for (tmappa& cell : level.cells) {
        cell.tipo = in.nextNumber();
        cell.icona = in.nextNumber();
    }
    // A negative count is no records, as it always was for the game.
    const int count = in.nextNumber();
    if (count > maxEntityRecords) return "too many entities";
    // Only a switch's actions are played, so only they count against the
    // level's limit; the file's size bounds the rest.
    int switchActions = 0;
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        LevelRecord entity = readEntity(in);
        const int actionCount = in.nextNumber();
        if (actionCount > maxActionsPerRecord) return "too many actions";
        // A zero or negative count reads no actions, and the record is still kept.
        for (int k = 0; k < actionCount && !in.atEnd(); ++k) {
            // The order of the && matters: the counter rises only for a switch, and it runs on
            // across the level's records.
            if (entity.tipo == kindSwitch && ++switchActions > maxActionsPerLevel)
                return "too many actions";
            entity.azioni.push_back(readAction(in));
        }
        level.entities.push_back(std::move(entity));
    }
    return {};
}
