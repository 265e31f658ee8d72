#pragma once
// The editor's state while the player works on a level. It outlives each
// visit of the editor screen, so a test run returns to the level, the tool
// and the view as they were. Cleared when the player leaves the editor.
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "editor/editor_tools.h"
#include "editor/level_checks.h"
#include "editor/solution_script.h"

// Where the editor goes once a save the player asked for on the way out
// (the answer Save to the question about changes not saved) has worked.
enum class LeaveAfterSave { No, ToTitle, Quit };

struct EditorSession {
    bool open = false;
    EditLevel level;
    EditHistory history;
    std::string name;  // "" until saved or opened under a name
    ToolState tools;
    int selected = -1;  // the entity whose settings show, or -1
    // The action of a selected switch whose settings show; its count of
    // actions stands for a new one. Read it through shownAction().
    int actionShown = 0;
    int settingsPage = 0;  // of a settings row too long for the screen
    int scrollX = 0;       // like the play field's: <= 0
    int scrollY = 0;
    std::vector<LevelProblem> problems;  // of the last check that failed
    // The next field click sets this setting's cell (a teleporter's exit, a
    // switch action's cell).
    bool picking = false;
    Setting pickedSetting = Setting::Exit;
    // The hint's hand is picked on the grid like an object's cell.
    bool pickingHand = false;
    // Which page of the level's settings the settings row shows.
    int levelPage = 0;
    bool typingName = false;
    // Asking whether to replace the level saved under this name; "" when not.
    std::string replacing;
    bool typingHint = false;  // the typed text becomes the level's hint
    std::string typed;
    // Shown in place of the help: "Saved as ...", a refusal; while a name is
    // typed, a letter refused in place of the prompt.
    std::string message;
    // The level or its solution differs from what was opened or saved last
    // (undoing back to that level makes it the same again).
    bool unsaved = false;
    LeaveAfterSave leaveAfterSave = LeaveAfterSave::No;
    // The commands of the last won test run, until kept or the level changes.
    std::vector<RecordedPlacement> wonRun;
    std::string solution;  // the level's kept solution script, "" if none
    // A kept solution belongs to the level it was won on: an edit puts it
    // aside, and undoing back to that level brings it back.
    std::string keptSolution;
    EditHistory::Point keptFor = 0;
    std::string savedSolution;  // the one saved (or opened) with the level
};

extern EditorSession editor;

// Opens a level in the editor: a new one, a copy, or one of the player's.
void openEditorSession(const EditLevel& level, const std::string& name,
                       const std::string& solution);
void closeEditorSession();
// Shows the entity's settings (-1: the level's), from its first action and page.
void selectEntity(int index);
// The selected switch's shown action, within 0..its count of actions.
int shownAction();

// A change made with the history (any edit drops a won run's commands and
// the kept solution: they were made for the level as it was).
void performEdit(EditStep step);
// Adds a change to the last step (the brush dragged on to another cell).
void extendEdit(const Change& change);
void undoEdit();
void redoEdit();
// What the last test run did: won or not, and the commands placed.
void noteTestRun(bool won, const std::vector<RecordedPlacement>& placements);
void keepWonRun();
// The level and its solution as they stand are what the files now hold.
// A level brought back from the recovery file: not saved, whatever is undone.
void markEditorNotSaved();
void markEditorSaved();

void resetEditorSession();
