#pragma once
// What a level object does to a walker that stands, centred, on its cell.
// The walker turn finds the objects and calls these in its fixed scan order;
// each kind's own file says what the meeting does.
#include "level/level_records.h"

// Marks the switch stepped on and runs its actions.
void switchContact(const EntityPtr& entitySwitch, const EntityPtr& walker);
// Speeds the walker up.
void acceleratorContact(const EntityPtr& accelerator, const EntityPtr& walker);
// Gives the walker the changer's colour.
void colourChangerContact(const EntityPtr& changer, const EntityPtr& walker);
// Turns, traps or loses the walker, or takes a glyph, by creature kind.
void creatureContact(const EntityPtr& creature, const EntityPtr& walker);
// Takes the bonus and applies its effect.
void bonusContact(const EntityPtr& bonus, const EntityPtr& walker);
