#pragma once
// The rules that keep entityList in drawing order. Spawners, bases and
// switches are appended as the level loads and walkers when released;
// teleporters, items and placed commands form a run that starts right after
// the most recently created base and grows at lastInsertLink.
#include "level/level_records.h"

// Appends to entityList; the node becomes the entity's ogg_link.
EntityLink appendEntity(const EntityPtr& entity);
// After lastInsertLink while that node is still listed, else after the last
// base, else at the end. The node becomes lastInsertLink and ogg_link.
EntityLink insertChained(const EntityPtr& entity);
// A teleporter of the level file: right after the last base (at the end when
// there is none); its node becomes lastInsertLink and ogg_link.
EntityLink insertAfterLastBase(const EntityPtr& entity);

// Takes the entity out of its kind list, then out of entityList, clearing
// my_link and ogg_link. Nothing else is touched.
void unlinkEntity(const EntityPtr& entity, EntityList& kindList);
// A finished walker leaves walkerList and entityList.
void removeWalker(const EntityPtr& walker);
// A finished placed command goes up in dust and leaves placedCommandList and
// entityList. When it
// was timed, lastInsertLink first rewinds to the node before it, or to the
// last permanent command's place when the latest command placed was permanent.
void removePlacedCommand(const EntityPtr& command);

// Sorts entityList, then walkerList, so that lower walkers are drawn later.
void sortEntityLists();
