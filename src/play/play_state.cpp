/*
 * Defines the globals that play code shares during a level, with one function that sets them back
 * together.
 */
#include "play/play_state.h"

std::array<Tlimit, 5> goals;
int goalStartCredit;
int levelComplete;
int darknessOn;
int sequenceMode;
int sequenceLength;
int sequenceProgress;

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
int commandsPlaced;
float roamSpeedDivisor;
int paintedCount;
int levelStarts;
int massAction;

// The goals themselves are cleared by resetGoals, which each level runs too.
void resetPlayState() {
    goalStartCredit = 0;
    levelComplete = 0;
    darknessOn = 0;
    sequenceMode = 0;
    sequenceLength = 0;
    sequenceProgress = 0;
    // The links go back to null so that none still refers to a node of an earlier entity list.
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
    commandsPlaced = 0;
    roamSpeedDivisor = 1.0f;
    paintedCount = 0;
    // This counts across levels, so calling resetPlayState between two levels would lose the
    // number of attempts.
    levelStarts = 0;
    massAction = massActionNone;
}
