// PENDING: stand-ins for the play code that has not landed yet, so the spine
// links and runs. Each does nothing and returns a neutral value; delete a
// stand-in as soon as the real operation exists, and this file with the last.
#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/play_update.h"

void updatePlay() {}
void resetLevelState() {}
void startNewGame() {}
void seedCommandQueue() {}

void addQueuedCommand(int) {}
void handleCommandBar() {}
void drawHud() {}

void setLevelTargets() {}
void drawGoals() {}
int isLevelFailed() { return 0; }
void showLevelResult(int, const std::string&) {}

void drawMapLayer(int) {}
void buildMinimap() {}
void drawMinimap() {}
