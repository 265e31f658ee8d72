#pragma once
// Drawing the editor screen: the level's tiles and objects as the play field
// shows them, the palette, the buttons, the settings row and the help line.
#include <string>
#include <vector>

#include "editor/editor_layout.h"
#include "editor/editor_tools.h"
#include "editor/level_checks.h"
#include "editor/level_settings_edit.h"

// One clickable box of the settings row.
struct Chip {
    enum class Kind {
        EntitySetting,
        Width,
        Height,
        Tiles,
        Keep,
        ShownAction,   // which action of a switch shows
        RemoveAction,  // takes the shown action off the switch
        NextPage,      // the rest of a row too long for the screen
        LevelSetting,  // one of the level's own settings
        MoreSettings   // the next page of the level's settings
    };
    Kind kind = Kind::Width;
    Setting setting = Setting::Direction;
    std::string text;
    int x = 0;
    int width = 0;
    LevelSetting levelSetting = LevelSetting::Rules;
};

// The settings row as it stands: the selected object's, or the level's, and
// "Keep this solution" after a won test run (alone, when nothing is
// selected, so no page of the level's settings runs under it).
std::vector<Chip> currentChips();

void drawEditorScreen();
// A box of the panel: the buttons and chips; lit under the pointer.
void drawPanelBox(float x, float y, float w, float h, bool lit);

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
