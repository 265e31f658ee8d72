#pragma once
// The "state" dump of scripted runs: the global game state as JSON, which
// tests and level makers compare.
#include <string>

std::string writeStateJson();
