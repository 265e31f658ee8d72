#pragma once
// What the loader checks in each entity record before it hands the record to
// its creator: the cells it stands on and points at must be on the map, and
// the codes it carries must be ones the play rules can look up. A record that
// fails is skipped; a switch action that fails is emptied (code 0).
#include <string>

#include "level/level_records.h"

// Empty when the record may be created; otherwise why not.
std::string recordProblem(const tentity& record);
// Empties the actions whose cells lie off the map or whose values would
// index past a table; returns how many were emptied.
int emptyUnsafeActions(tentity& record);
