#pragma once
// The editor's part of the state dump: the level being edited (size, tiles,
// entities), the tool, the selection and what the screen says, so scripted
// runs can check what their clicks did.
#include "shell/json_writer.h"

void writeEditorState(JsonWriter& json);
