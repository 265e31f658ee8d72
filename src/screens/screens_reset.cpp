#include "screens/screens_reset.h"

#include "screens/score_report.h"

void resetScreensLayer() {
    hiscoreScore.fill(0);
    hiscoreLevel.fill(0);
    hiscoreName.fill("");
    hiscoreCompleted.fill(0);
    hiscoreLevelTime.fill(0);
}
