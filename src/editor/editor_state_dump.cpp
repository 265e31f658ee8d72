/*
 * Writes the global session as one JSON object named "editor" and changes nothing in it.
 * writeEditorState() is the entry point; it writes the plain fields itself and calls the helpers
 * for the entities, the floor count and the level's settings, each of which reads the same global.
 */
#include "editor/editor_state_dump.h"

#include "editor/editor_session.h"
#include "editor/level_settings_edit.h"

namespace {

// Entities come out in the order of the level's list, so the number in "selected" is a position in
// this array.
void writeEntities(JsonWriter& json) {
    json.beginArray("entities");
    for (const LevelRecord& e : editor.level.entities) {
        json.beginObject();
        json.field("x", e.x);
        json.field("y", e.y);
        json.field("tipo", e.tipo);
        json.field("par1", e.par1);
        json.field("par2", e.par2);
        json.field("par3", e.par3);
        json.field("comando", e.comando);  // a spawner's count
        // Each action as [code, x, y, par0, .. par4].
        json.beginArray("actions");
        for (const tazione& action : e.azioni) {
            json.beginArray();
            for (int value : {action.tipo, action.x, action.y}) json.value(value);
            // The parameters follow the three leading values in the same flat array, so a reader
            // finds par[0] at index 3.
            for (int value : action.par) json.value(value);
            json.endArray();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

int floorCells() {
    int count = 0;
    // A level without a floor layer counts as 0, and the check has to come before cell() reads
    // that layer.
    if (!editor.level.hasLayer(floorLayer)) return 0;
    for (int x = 0; x < editor.level.width; ++x) {
        for (int y = 0; y < editor.level.height; ++y) {
            if (editor.level.cell(x, y, floorLayer).icona != 0) ++count;
        }
    }
    return count;
}

// The level's own settings, as the game will play them.
void writeLevelSettings(JsonWriter& json) {
    const LevelSettings settings = levelSettingsOf(editor.level);
    json.beginObject("settings");
    json.field("rulesLevel", settings.rulesLevel);
    json.field("world", settings.world);
    json.field("startCommands", startCommands(settings.startHand));
    json.field("hint", settings.hint);
    json.field("handX", settings.handX);
    json.field("handY", settings.handY);
    json.field("page", editor.levelPage);
    json.endObject();
}

}  // namespace

void writeEditorState(JsonWriter& json) {
    json.beginObject("editor");
    // Flags are written as 1 or 0. A closed session gives this field alone, so a reader must check
    // it before expecting the others.
    json.field("open", editor.open ? 1 : 0);
    if (editor.open) {
        json.field("name", editor.name);
        json.field("width", editor.level.width);
        json.field("height", editor.level.height);
        json.field("tileset", editor.level.tileset);
        json.field("floorCells", floorCells());
        json.field("tool", toolKey(editor.tools.tool));
        json.field("selected", editor.selected);
        // Goes through shownAction() so that the clamped index is written, not the stored one;
        // with nothing selected it is 0.
        json.field("shownAction", shownAction());
        writeEntities(json);
        writeLevelSettings(json);
        json.beginArray("problems");
        // An array entry has no name, hence the null in its place.
        for (const LevelProblem& problem : editor.problems) json.field(nullptr, problem.key);
        json.endArray();
        json.field("canUndo", editor.history.canUndo() ? 1 : 0);
        json.field("canRedo", editor.history.canRedo() ? 1 : 0);
        json.field("wonRunCommands", static_cast<int>(editor.wonRun.size()));
        json.field("solutionKept", editor.solution.empty() ? 0 : 1);
        json.field("typingName", editor.typingName ? 1 : 0);
        json.field("replacing", editor.replacing);
        json.field("typingHint", editor.typingHint ? 1 : 0);
        json.field("message", editor.message);
        json.field("unsaved", editor.unsaved ? 1 : 0);
    }
    json.endObject();
}
