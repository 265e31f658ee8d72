#pragma once
// The global game state itself: the variables every subsystem reads and
// writes, and nothing else. The shell's own units include this rather than
// game_state.h, which brings in all of the shell and so would lead back to
// them. Defined, and given their start values, in game_state.cpp.
#include <array>
#include <string>

#include "platform/types.h"

// Game states.
constexpr int statePlay = 1;
constexpr int statePause = 2;
constexpr int stateTitle = 3;
constexpr int stateEndOfGame = 5;
// The level editor, and the list of the player's own levels.
constexpr int stateEditor = 6;
constexpr int stateCustomLevels = 7;

extern int gameState;  // the state* codes above
extern int currentLevel;
extern int lives;
constexpr int livesAtStart = 3;  // also for each new game
extern int score;
extern int speedBonuses;               // speed-ups the player may still spend
extern int gameCompleted;              // 1 once the last level was finished
extern int levelsSinceBonusGame;       // 0..4
constexpr int levelsPerBonusGame = 5;  // a bonus game after every fifth completed level
// The levels completed since the last bonus game for a player who stands at
// `level`, as if the game had been played from level 1: the bonus games
// follow levels 5, 10, 15, ... whichever way the player came in.
int levelsSinceBonusGameAt(int level);
extern int bonusGameToggle;   // which bonus game comes next, 0 or 1
extern int lastLevelTime;     // ms the last completed level took
extern int levelStartTime;    // clock when the current level began
extern int activeGoalCount;   // goals the level activated
extern float frameFactor;     // time step of the current frame
extern int lastFrameTime;     // clock at which frameFactor was last computed
extern int baseMoveDuration;  // ms per movement step that new entities copy
// The normal step; any other value turns the frame-rate scaling off.
constexpr int standardMoveDuration = 30;
extern int pauseEndTime;    // clock when the pause menu last closed
extern int lastEventTime;   // clock of the last random item drop
extern int refillTimer;     // clock of the last command-queue refill check
extern int refillInterval;  // ms between refill checks; +50 per completed level
extern int refillLimit;     // the queue is refilled only while shorter
// The bar is refilled to 7 commands until the first new game, which raises
// the limit to 8 for good; both are rules, kept as the game has them.
constexpr int kRefillLimitAtStartUp = 7;
constexpr int kRefillLimitForNewGame = 8;
extern int scrollX;  // offset of the play field, kept in [bound, 0]
extern int scrollY;
extern int mapPixelWidth;  // pixel size of the used part of the map
extern int mapPixelHeight;
extern int mapNeedsScroll;  // 1 when the minimap is drawn
extern float musicVolume;
extern float sfxVolume;

// Rules variant: gentle has slower spawners that stop once their goal is
// met; hard has fast walkers and hidden teleporter exits. The options menu
// only shows it; it keeps its start value, normal.
constexpr int gameModeGentle = 0;
constexpr int gameModeNormal = 1;
constexpr int gameModeHard = 2;
extern int gameMode;

// Points earned this game by finishing levels with the speed-up; cleared by startNewGame.
extern int speedBonusPoints;

// The texts of the current language: line n of "game/<language>.lang" is
// text n (written Ln), line k of "game/<language>.help.txt" is hint k.
constexpr int languageLineCount = 100;
extern std::array<std::string, languageLineCount> langText;
extern std::array<std::string, languageLineCount> helpText;
// Empties both: no language loaded.
void clearLanguageTexts();

// "1.11" and a credit line; the window title is "Zorvinks " + versionText.
extern const std::string versionText;

// One pixel per map cell, drawn by the minimap.
extern platform::ImageHandle minimapImage;
