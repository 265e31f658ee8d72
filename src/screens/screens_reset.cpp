/*
 * Clears the high-score table, the menus and the title's choices, and forgets which unusable
 * records files were told, so they are told anew.
 */
#include "screens/screens_reset.h"

#include "screens/menu.h"
#include "screens/records_store.h"
#include "screens/score_report.h"
#include "screens/title_screen.h"

void resetScreensLayer() {
    hiscoreScore.fill(0);
    hiscoreLevel.fill(0);
    hiscoreName.fill("");
    hiscoreCompleted.fill(0);
    hiscoreLevelTime.fill(0);
    highScoreFileKept = false;
    resetMenus();
    fpsIndex = 0;
    titleShowsHighScores = false;
    resetRecordsStore();
}
