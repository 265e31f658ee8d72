#include "app/editor_states.h"

#include "app/custom_play.h"
#include "app/demonstration.h"
#include "editor/editor_screen.h"
#include "editor/editor_session.h"
#include "editor/level_lists.h"
#include "editor/level_store.h"
#include "editor/level_text.h"
#include "platform/file.h"
#include "screens/file_notice_boxes.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"

namespace {

// What the editor tests is the level as it stands, under its name if it has one.
const char* const testedLevelPath = "user/levels/(editor)";

void testEditedLevel() {
    CustomRun run;
    run.shownPath = editor.name.empty() ? testedLevelPath : levelFileOf(editor.name);
    run.mapText = writeLevelText(editor.level);
    run.returnState = stateEditor;
    startCustomPlay(run);
}

}  // namespace

void runEditorState() {
    // Back from a test run: its outcome, and the commands of a win to keep.
    if (editor.open && !lastCustomOutcome().empty()) {
        noteTestRun(lastCustomOutcome() == "won", lastCustomPlacements());
        resetCustomPlay();
    }
    if (!editor.open && !runEditorOpenList()) {
        gameState = stateTitle;
        return;
    }
    if (runEditorScreen() == EditorExit::TestPlay) {
        testEditedLevel();
        return;
    }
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
