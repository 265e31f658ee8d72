#pragma once
// The editor screen: the level on the field, the palette, the settings of
// the selected object and the Play, Save and Leave buttons. It runs until
// the player leaves or asks to test the level.

enum class EditorExit { Title, TestPlay };

// Runs on the level of the open session (editor_session.h).
EditorExit runEditorScreen();
