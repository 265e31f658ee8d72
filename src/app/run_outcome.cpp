#include "app/run_outcome.h"

// Scripts and players read these words in the state dump and the log: they
// stay as they are.
std::string runOutcomeWord(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Won:
            return "won";
        case RunOutcome::Lost:
            return "lost";
        case RunOutcome::Failed:
            return "failed";
        case RunOutcome::Left:
            return "left";
        case RunOutcome::Broken:
            return "broken";
        case RunOutcome::None:
            break;
    }
    return "";
}
