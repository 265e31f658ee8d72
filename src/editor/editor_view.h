#pragma once
// Drawing the editor screen: the level's tiles and objects as the play field
// shows them, the palette, the buttons, the settings row and the help line.
#include <string>
#include <vector>

#include "editor/chip.h"
#include "editor/editor_layout.h"
#include "editor/editor_tools.h"
#include "editor/level_checks.h"
#include "editor/level_settings_edit.h"

// The settings row as it stands: the selected object's, or the level's, and
// "Keep this solution" after a won test run (alone, when nothing is
// selected, so no page of the level's settings runs under it).
std::vector<Chip> currentChips();

void drawEditorScreen();

// What is under the pointer.
int toolAt(int x, int y);  // the tool's index, or -1
EditorButton buttonAt(int x, int y);
const Chip* chipAt(const std::vector<Chip>& chips, int x, int y);
// A problem of the checks as its line says it, naming its cell as the help
// line names the cell under the pointer (hoveredCellText, "" off the field).
std::string problemLine(const LevelProblem& problem);
std::string hoveredCellText();
// The cell of the level under a screen point of the field, false outside it.
bool fieldCellAt(int x, int y, int& cellX, int& cellY);
