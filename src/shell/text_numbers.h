#pragma once
// Numbers of the language lines for names, labels and questions that the
// rows and boxes show beside the menu labels (langText[n]).

constexpr int textLanguageOwnName = 0;  // "Deutsch", "Español": the language screen's rows
// Options rows that show a value carry a name: "<name>: <value>".
constexpr int textDifficulty = 59;
constexpr int textDisplay = 60;
constexpr int textFrameRate = 61;
constexpr int textPerSecond = 62;  // after the frame rate: "30 fps"
constexpr int textPageFlips = 63;
constexpr int textFlipsPaced = 64;   // flip mode -1: the game paces itself
constexpr int textFlipsAtOnce = 65;  // flip mode 0
constexpr int textFlipsSynced = 83;  // flip mode 1: with the screen
constexpr int textScale = 84;
constexpr int textScaleSharp = 85;
constexpr int textScaleSmooth = 86;
// Questions above Yes and No.
constexpr int textLeaveLevelQuestion = 87;
constexpr int textQuitGameQuestion = 88;
// Above the name being typed on the player screen.
constexpr int textTypeYourName = 89;
// Words under the result pictures.
constexpr int textGameOver = 68;
constexpr int textLevelFailed = 69;
// Title rows: the player's own levels and the level editor.
constexpr int textEditor = 1;
constexpr int textCustomLevels = 2;
