// PENDING: stand-ins for the bonus games, so the spine
// links and runs. Delete each as the real one lands, and this file with the
// last.
#include "bonus/bonus_games.h"

void memoryBonusGame() {}
void catchBonusGame() {}
