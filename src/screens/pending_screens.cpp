// PENDING: stand-ins for the menus and screens that have not landed yet, so
// the spine links and runs. Each does nothing and returns a neutral value;
// delete a stand-in as soon as the real screen exists, and this file with
// the last.
#include <cstdlib>

#include "screens/game_complete.h"
#include "screens/pause_screen.h"
#include "screens/score_report.h"
#include "screens/tutorial_screen.h"
#include "shell/game_log.h"

// The title menu's "TUTOR" row calls this; until the tutorial pages exist it
// returns at once and the title screen carries on.
void runTutorial() {}

void buildPauseMenu() {}
// Until the pause menu exists, pausing (Escape, the pause button, closing the
// window) ends the program the way the menu's quit will, so a window can be
// closed at all.
void runPauseScreen() { quitGame(); }

void runGameCompleteScreen() {}
void quitGame() {
    saveHighScores();
    endLog();
    std::exit(0);
}
