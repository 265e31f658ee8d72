#include "app/editor_states.h"

#include "app/custom_play.h"
#include "app/demonstration.h"
#include "editor/editor_screen.h"
#include "editor/editor_session.h"
#include "editor/level_lists.h"
#include "editor/level_store.h"
#include "editor/unsaved_question.h"
#include "level/level_text.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "screens/file_notice_boxes.h"
#include "screens/game_complete.h"
#include "screens/pause_timing.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"

namespace {

// What the editor tests is the level as it stands, under its name if it has one.
const char* const testedLevelPath = "user/levels/(editor)";

void testEditedLevel() {
    CustomRun run;
    run.shownPath = editor.name.empty() ? testedLevelPath : levelFileOf(editor.name);
    run.name = editor.name;
    run.mapText = writeLevelText(editor.level);
    run.returnState = stateEditor;
    startCustomPlay(run);
}

// The player let the level go: nothing of it is kept, and the game ends as
// a close request ends it.
[[noreturn]] void quitWithoutTheLevel() {
    closeEditorSession();
    quitOnRequest();
}

}  // namespace

void runEditorState() {
    // Back from a test run: its outcome, and the commands of a win to keep.
    if (editor.open && lastCustomOutcome() != RunOutcome::None) {
        noteTestRun(lastCustomOutcome() == RunOutcome::Won, lastCustomPlacements());
        resetCustomPlay();
    }
    if (!editor.open && !runEditorOpenList()) {
        gameState = stateTitle;
        return;
    }
    const EditorExit exit = runEditorScreen();
    if (exit == EditorExit::TestPlay) {
        testEditedLevel();
        return;
    }
    if (exit == EditorExit::Quit) quitWithoutTheLevel();
    closeEditorSession();
    gameState = stateTitle;
}

void runCustomLevelsState() {
    const CustomLevelChoice choice = runCustomLevelsList();
    if (choice.action == CustomLevelChoice::Action::Back) {
        gameState = stateTitle;
        return;
    }
    CustomRun run;
    run.shownPath = levelFileOf(choice.name);
    run.name = choice.name;
    run.returnState = stateCustomLevels;
    if (const std::string problem = readCustomLevel(choice.name, run.mapText); !problem.empty()) {
        logProblem("Level not played, it could not be loaded: " + run.shownPath + " " + problem);
        showNoticeBox({langText[textCannotLoadLevel], run.shownPath});
        return;
    }
    if (!readCustomSolution(choice.name).empty()) run.scriptPath = solutionFileOf(choice.name);
    startCustomPlay(run);
    if (customPlayRunning() && choice.action == CustomLevelChoice::Action::ShowMe) {
        startDemonstration();
    }
}

bool answerCloseInEditor() {
    // Asked for during the test run; read there, or just after it ended.
    const bool testRunning = customPlayRunning();
    if (!editor.open || !editor.unsaved || (!testRunning && gameState != stateEditor)) return false;
    const int asked = platform::millisecs();
    switch (askAboutUnsavedLevel()) {
        case UnsavedAnswer::Cancel:
            if (testRunning) {
                // As after the pause: the time spent answering is not play time.
                compensatePause(platform::millisecs() - asked);
                pauseEndTime = platform::millisecs();
            }
            return true;
        case UnsavedAnswer::Leave:
            quitWithoutTheLevel();
        case UnsavedAnswer::Save:
            break;
    }
    // The editor saves as its own Save does (a name asked for when the
    // level has none), then ends the game.
    editor.leaveAfterSave = LeaveAfterSave::Quit;
    if (testRunning) endCustomPlay(RunOutcome::Left);
    return true;
}
