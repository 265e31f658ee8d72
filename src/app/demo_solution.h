#pragma once
// A level's solution, read for its demonstration: the script the level build
// proved, reduced to its placements. The clicks and the quit of a scripted run
// are not part of it: the demonstration never opens a modal screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/script.h"

struct DemoPlacement {
    int frame = 0;  // frames after the demonstration began
    int x = 0;
    int y = 0;
    int code = 0;
    int ms = 0;
    // False for an arrow put back on a cell that already held it (the
    // solutions re-place their arrows where dropped items may wipe them):
    // the hand shows only the solution's own moves.
    bool shown = true;
};

// The placements of a parsed script, in frame order.
std::vector<DemoPlacement> demoPlacements(const std::vector<platform::ScriptCommand>& commands);

// The solution to play for a level in a game mode: the gentle mode's own
// when it has one, else the level's.
std::string demoSolutionPath(int level, int mode,
                             const std::function<bool(const std::string&)>& exists);

// The placements of the level's solution for the mode, through both folders
// (a solution in the user folder wins, so a custom level can carry one).
// Empty, with a log line, when there is none or it cannot be read.
std::vector<DemoPlacement> loadDemoSolution(int level, int mode);
