#pragma once
// The editor screen: the level on the field, the palette, the settings of
// the selected object and the Play, Save and Leave buttons. It runs until
// the player leaves or asks to test the level. Leaving, or a close request,
// with changes not saved asks first (unsaved_question.h).

// Quit: the window was closed and the player's answer lets the game end.
enum class EditorExit { Title, TestPlay, Quit };

// Runs on the level of the open session (editor_session.h).
EditorExit runEditorScreen();
