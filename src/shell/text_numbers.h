#pragma once
// Numbers of the language lines the game shows (langText[n]): line n of
// "game/<language>.lang" is text n. Every text the game shows by number has
// a name here (a few groups keep theirs beside their screen: file_notices.h,
// show_me_texts.h).

constexpr int textLanguageOwnName = 0;  // "Deutsch", "Español": the language screen's rows

// Captions that float at the bottom of the title and tutorial screens.
constexpr int textCaptionWelcome = 10;
constexpr int textCaptionLeadHome = 4;
constexpr int textCaptionPickCommand = 5;
constexpr int textCaptionDragToScroll = 6;
constexpr int textTitleCaptions[] = {textCaptionWelcome, textCaptionLeadHome,
                                     textCaptionPickCommand, textCaptionDragToScroll};

// Title menu.
constexpr int textPlay = 8;
constexpr int textOptions = 21;
constexpr int textPlayer = 23;
constexpr int textTutorial = 22;
constexpr int textQuit = 24;

// Words of the title block, the command bar, the reports and the score table.
constexpr int textPlayerWord = 11;  // "Player [ANN]"
constexpr int textLevelWord = 12;   // "Level [3]", "Level 3"
constexpr int textScoreWord = 13;
constexpr int textHello = 72;  // "Hello, ANN"
constexpr int textNameWord = 27;
constexpr int textLivesWord = 34;
constexpr int textWalkersReleased = 35;
constexpr int textWalkersLost = 36;
// The level's points, part by part, and the two together.
constexpr int textWalkersHomePoints = 91;
constexpr int textTimeBonus = 92;
constexpr int textLevelPoints = 93;

// Menu rows shared by several menus.
constexpr int textContinue = 14;
constexpr int textMainMenu = 16;  // the pause menu's way out of the level
constexpr int textYes = 17;
constexpr int textNo = 18;
constexpr int textBack = 19;

// Options menu.
constexpr int textEasy = 50;
constexpr int textNormal = 51;
constexpr int textHard = 52;
constexpr int textFullScreen = 70;
constexpr int textWindow = 71;
constexpr int textLanguage = 73;
constexpr int textMusic = 25;
constexpr int textEffects = 26;
constexpr int textAdvanced = 74;

// Options rows that show a value carry a name: "<name>: <value>".
constexpr int textDifficulty = 59;
// Under the options: what Easy and Hard change, in one line.
constexpr int textDifficultyMeans = 7;
constexpr int textDisplay = 60;
// The "FPS" setting divides the frame step, so to the player it is the pace
// the Zorvinks walk at: 30 normal, 60 slow, 100 slowest.
constexpr int textSpeed = 61;
constexpr int textSpeedNormal = 62;
constexpr int textSpeedSlow = 9;
constexpr int textSpeedSlowest = 15;
// How often the picture is shown: flip modes -1, 0 and 1.
constexpr int textFrames = 63;
constexpr int textFramesSteady = 64;   // -1: the game paces itself at 60 a second
constexpr int textFramesNoLimit = 65;  // 0: as fast as the machine goes
constexpr int textFramesSynced = 83;   // 1: in step with the screen's refresh
// A window larger than the game: whole factors, or filled and filtered.
constexpr int textScale = 84;
constexpr int textScaleSharp = 85;
constexpr int textScaleSmooth = 86;
// Questions above Yes and No.
constexpr int textLeaveLevelQuestion = 87;
constexpr int textQuitGameQuestion = 88;

// Player screen.
constexpr int textNewPlayer = 31;
constexpr int textChoosePlayer = 32;
constexpr int textTypeYourName = 89;  // above the name being typed
// The box for a player who has finished the whole game, line by line.
constexpr int textFinishedGame1 = 44;
constexpr int textFinishedGame2 = 45;
constexpr int textFinishedGame3 = 46;

// Tutorial pages and the hint scroll.
constexpr int textTutorialGoOn = 29;
constexpr int textTutorialEnd = 30;
constexpr int textClickToCarryOn = 33;

// New objectives a switch sets, four lines each.
constexpr int textNewTask = 53;
constexpr int textAsWellAsHome = 54;
constexpr int textPaintOver = 55;
constexpr int textPaintEverySquare = 56;
constexpr int textGlyphsLead = 57;
constexpr int textGlyphsInOrder = 58;

// Words under the result pictures.
constexpr int textGameOver = 68;
constexpr int textLevelFailed = 69;
constexpr int textLevelComplete = 90;

// Game-complete screen.
constexpr int textYouDidIt = 66;
constexpr int textEveryoneHome = 67;

// Bonus games.
constexpr int textBonusGame = 37;
constexpr int textBonusPlayWell = 38;
constexpr int textBonusExtraPoints = 39;
constexpr int textYouCaught = 40;
constexpr int textSymbols = 41;
constexpr int textAccuracy = 42;
constexpr int textCatchOnly = 43;
constexpr int textMemoryRule = 94;  // under the cards: what makes a pair
constexpr int textPairsFound = 95;
constexpr int textBonusPoints = 96;
constexpr int textTries = 97;

// Title rows: the player's own levels and the level editor.
constexpr int textEditor = 1;
constexpr int textCustomLevels = 2;
