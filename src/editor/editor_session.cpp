/*
 * Keeps the one editing session and runs edits, undo and redo through the history and then
 * levelChanged(), which brings whatever depends on the level back in line. A solution script is
 * tied to a point of the history: keepWonRun() stores both together, and the script counts only
 * while the history stands at that point.
 */
#include "editor/editor_session.h"

#include <algorithm>

EditorSession editor;

namespace {

void noteUnsaved() {
    editor.unsaved = !editor.history.atSaved() || editor.solution != editor.savedSolution;
}

void levelChanged() {
    editor.problems.clear();
    editor.wonRun.clear();
    editor.solution = editor.history.point() == editor.keptFor ? editor.keptSolution : "";
    noteUnsaved();
    editor.message.clear();
    // The selection is an index, so a shrinking list can leave it past the end: with 5 entities
    // and 4 selected, undoing the last insertion leaves 4 entities and the selection becomes -1.
    if (editor.selected >= static_cast<int>(editor.level.entities.size())) editor.selected = -1;
}

}  // namespace

void openEditorSession(const EditLevel& level, const std::string& name,
                       const std::string& solution) {
    editor = EditorSession{};
    editor.open = true;
    editor.level = level;
    editor.name = name;
    editor.solution = solution;
    editor.keptSolution = solution;
    editor.keptFor = editor.history.point();
    editor.savedSolution = solution;
}

void closeEditorSession() { editor = EditorSession{}; }

void selectEntity(int index) {
    editor.selected = index;
    editor.actionShown = 0;
    editor.settingsPage = 0;
}

int shownAction() {
    if (editor.selected < 0) return 0;
    const auto& actions = editor.level.entities[static_cast<std::size_t>(editor.selected)].azioni;
    // The stored index may be out of date after an undo: a stored 3 reads as 1 once a single
    // action is left.
    return std::clamp(editor.actionShown, 0, static_cast<int>(actions.size()));
}

void performEdit(EditStep step) {
    if (step.empty()) return;
    editor.history.perform(editor.level, std::move(step));
    levelChanged();
}

void extendEdit(const Change& change) {
    editor.history.extend(editor.level, change);
    levelChanged();
}

void undoEdit() {
    if (editor.history.undo(editor.level)) levelChanged();
}

void redoEdit() {
    if (editor.history.redo(editor.level)) levelChanged();
}

void noteTestRun(bool won, const std::vector<RecordedPlacement>& placements) {
    editor.wonRun.clear();
    if (won && !placements.empty()) editor.wonRun = placements;
}

void keepWonRun() {
    if (editor.wonRun.empty()) return;
    editor.keptSolution = writeSolutionScript(editor.wonRun);
    editor.keptFor = editor.history.point();
    editor.solution = editor.keptSolution;
    editor.wonRun.clear();
    // Comes last because it compares the solution just set.
    noteUnsaved();
}

void markEditorNotSaved() {
    editor.history.markNothingSaved();
    editor.unsaved = true;
}

void markEditorSaved() {
    editor.history.markSaved();
    editor.savedSolution = editor.solution;
    editor.unsaved = false;
}

void resetEditorSession() { closeEditorSession(); }
