// PENDING: stand-ins for the play code that has not landed yet, so the spine
// links and runs. Each does nothing and returns a neutral value; delete a
// stand-in as soon as the real operation exists, and this file with the last.
#include "play/command_bar.h"
#include "play/entity_creators.h"
#include "play/entity_steps.h"
#include "play/goals.h"
#include "play/mass_action.h"
#include "play/walker_contacts.h"

void addQueuedCommand(int) {}
void handleCommandBar() {}
void drawHud() {}

void setLevelTargets() {}
void drawGoals() {}
int isLevelFailed() { return 0; }
void showLevelResult(int, const std::string&) {}

void stepTeleporter(const EntityPtr&) {}
void stepSwitch(const EntityPtr&) {}
void stepAccelerator(const EntityPtr&) {}
void stepColourChanger(const EntityPtr&) {}
void stepCreature(const EntityPtr&) {}
void stepBonus(const EntityPtr&) {}
void stepPlacedCommand(const EntityPtr&) {}

EntityPtr createTeleporter(int, int, int, int, int) { return nullptr; }
EntityPtr createSwitch(int, int, const std::vector<tazione>&) { return nullptr; }
EntityPtr setupItem(int, const tentity&) { return nullptr; }

void runMassAction(int) {}

void switchContact(const EntityPtr&, const EntityPtr&) {}
void acceleratorContact(const EntityPtr&, const EntityPtr&) {}
void colourChangerContact(const EntityPtr&, const EntityPtr&) {}
void creatureContact(const EntityPtr&, const EntityPtr&) {}
void bonusContact(const EntityPtr&, const EntityPtr&) {}
