#pragma once
// Where the editor screen puts things on the 640 x 480 layout; drawing and
// clicking share these.

// The field shows the level above the panel.
constexpr int editorFieldBottom = 392;
// The palette: one 32 x 32 icon per tool, left to right.
constexpr int toolsLeft = 6;
constexpr int toolsTop = 396;
constexpr int toolPitch = 34;
constexpr int toolIcon = 32;
// Play, Save and Leave, right of the palette.
constexpr int buttonsLeft = 382;
constexpr int buttonsTop = 396;
constexpr int buttonWidth = 84;
constexpr int buttonPitch = 86;
constexpr int buttonHeight = 32;
// "Save as", for a level that has a name: above Save, over the field's
// bottom edge (the field scrolls the last row clear of it), wide enough for
// its longest label.
constexpr int saveAsWidth = 150;
constexpr int saveAsHeight = 24;
constexpr int saveAsLeft = buttonsLeft + buttonPitch + buttonWidth / 2 - saveAsWidth / 2;
constexpr int saveAsTop = editorFieldBottom - saveAsHeight - 2;
// The question before a save replaces another level: a panel in the middle
// of the field, Yes and No under the question.
constexpr int questionLeft = 4;
constexpr int questionTop = 140;
constexpr int questionWidth = 632;
constexpr int questionHeight = 104;
constexpr int questionTextTop = 156;
constexpr int answerTop = 196;
constexpr int answerWidth = 100;
constexpr int yesLeft = 210;
constexpr int noLeft = 330;
// The settings of the selected object (or of the level), and the keep button.
constexpr int settingsTop = 434;
constexpr int settingsHeight = 22;
constexpr int settingGap = 4;
constexpr int settingSlot = 160;
constexpr int levelSettingSlot = 124;
// The help line at the bottom.
constexpr int helpTop = 460;

enum class EditorButton { None, Play, Save, Leave, SaveAs };
