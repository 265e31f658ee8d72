#include "play/play_state.h"

EntityLink lastInsertLink;
EntityLink lastBaseLink;
EntityLink lastPermanentLink;
int lastCommandTimed;

int walkersInPlay;
int walkerCap;
int someoneArrived;
int walkersLost;
int walkersSpawned;
int walkersArrived;
float roamSpeedDivisor;
int paintedCount;
int massAction;

void resetPlayState() {
    lastInsertLink = nullptr;
    lastBaseLink = nullptr;
    lastPermanentLink = nullptr;
    lastCommandTimed = 0;
    walkersInPlay = 0;
    walkerCap = 0;
    someoneArrived = 0;
    walkersLost = 0;
    walkersSpawned = 0;
    walkersArrived = 0;
    roamSpeedDivisor = 1.0f;
    paintedCount = 0;
    massAction = massActionNone;
}

namespace {
// The globals get their start values from this reset before main() runs,
// so each start value is written once, here.
[[maybe_unused]] const bool startValuesSet = (resetPlayState(), true);
}  // namespace
