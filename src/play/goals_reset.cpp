#include "play/goals.h"
#include "shell/game_state.h"

// A goal left active from the previous level would keep createBase from
// counting it again, and the new level would look complete at once.
void resetGoals() {
    for (Tlimit& goal : goals) {
        goal.valore = 0;
        goal.attivo = 0;
        goal.completato = 0;
    }
    // A new level's gauges may warn again.
    alarmPlayed.fill(0);
}
