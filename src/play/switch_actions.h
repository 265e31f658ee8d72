#pragma once
// The scripted actions of a switch (codes 1..16), run in array order each
// time a walker steps on the switch.
#include <functional>
#include <string>
#include <vector>

#include "level/level_records.h"

// Runs one action of the switch; may use the action up (tipo 0) and spend
// the switch (status -1). Actions whose cells or numbers mean nothing on
// this level do nothing, are logged and used up, so the log says it once.
void runSwitchAction(tazione& action, tentity& entitySwitch);

// The hint scroll with its hand on a cell of the map (through the panels below).
void showHintAtCell(const std::string& text, int cellX, int cellY);

// The modal panels three actions open. A headless test stands in for the
// player by replacing them; null puts the real panels back.
using HintScrollFn = std::function<void(const std::string& text, int x, int y)>;
using MessageBoxFn = std::function<void(int x, int y, const std::vector<std::string>& lines)>;
void setSwitchModals(HintScrollFn hint, MessageBoxFn message);
// The real panels are screens, above play: start-up hands them in here.
void setStandardSwitchModals(HintScrollFn hint, MessageBoxFn message);
