#pragma once
// One frame of one entity, by kind: updatePlay calls the step of each entity
// in entityList order. A step first draws the entity, then applies its rules,
// and leaves the drawing colour white, alpha 1 and scale 1 when it changed them.
#include "level/level_records.h"

void stepSpawner(const EntityPtr& spawner);
void stepBase(const EntityPtr& base);
void stepTeleporter(const EntityPtr& teleporter);
void stepSwitch(const EntityPtr& entitySwitch);
void stepAccelerator(const EntityPtr& accelerator);
void stepColourChanger(const EntityPtr& changer);
void stepCreature(const EntityPtr& creature);
void stepBonus(const EntityPtr& bonus);
void stepWalker(const EntityPtr& walker);
void stepPlacedCommand(const EntityPtr& command);
