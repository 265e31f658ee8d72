#pragma once
// The script verbs that know the game, which the platform's script runner
// takes from here (it knows only the player's hands):
//   state PATH         the game's state as JSON, for tests and level makers
//   place X Y CODE MS  a command placed on the field, as a solution replays it
// Each is answered by its hook below; without one, "state" writes "{}" and
// "place" does nothing.
#include <functional>
#include <string>

// A script reads only the verbs added before it; adding them again
// changes nothing.
void addGameScriptVerbs();

void setStateWriter(std::function<std::string()> writeJson);
void setPlaceHandler(std::function<void(int x, int y, int code, int ms)> place);
