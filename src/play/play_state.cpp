#include "play/play_state.h"

#include "play/level_entities.h"

EntityLink lastInsertLink;
EntityLink lastBaseLink;
EntityLink lastPermanentLink;
int lastCommandTimed = 0;

int walkersInPlay = 0;
int walkerCap = 0;
int someoneArrived = 0;
int walkersLost = 0;
int walkersSpawned = 0;
int walkersArrived = 0;
float roamSpeedDivisor = 1.0f;
int paintedCount = 0;
int massAction = massActionNone;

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
    floorCellCount = 0;
    paintedCount = 0;
    massAction = massActionNone;
    installLevelCreators();
}
