#pragma once
// The editor's texts, read by name from "game/" + language + ".editor"
// ("key = text" lines), so they need none of the hundred numbered lines.
#include <string>

// Reads the file of the language in force; a missing text shows its key.
void loadEditorTexts();
const std::string& editorText(const std::string& key);
