#pragma once
// The main loop's states for the editor and the player's own levels: each
// runs its screen, and test or play runs go through the play frame as
// custom runs (custom_play.h) that come back here.

// gameState stateEditor: the list to open a level, then the editor; "Play"
// there starts a test run that returns to the editor.
void runEditorState();
// gameState stateCustomLevels: the list of the player's levels; a chosen one
// is played, or its kept solution shown, and the run returns to the list.
void runCustomLevelsState();
// A close request during the editor's test run (read there, or as the run
// ends on its result screen), with the level's changes not saved, asks as
// the editor does: Cancel goes on, Leave without saving ends the game, Save
// goes back to the editor to save, then ends it. False when there is
// nothing to ask (the main loop then pauses as for any close during play).
bool answerCloseInEditor();
