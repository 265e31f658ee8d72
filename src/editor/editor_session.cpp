#include "editor/editor_session.h"

#include <algorithm>

EditorSession editor;

namespace {

void levelChanged() {
    editor.unsaved = true;
    editor.problems.clear();
    editor.wonRun.clear();
    editor.solution.clear();
    editor.message.clear();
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
    editor.solution = writeSolutionScript(editor.wonRun);
    editor.wonRun.clear();
    // Kept with the level only when it is saved.
    editor.unsaved = true;
}

void resetEditorSession() { closeEditorSession(); }
