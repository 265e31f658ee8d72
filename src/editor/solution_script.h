#pragma once
// A won test run's commands as a solution script, in the format of the
// shipped solutions, so "Show me" plays it like theirs.
#include <string>
#include <vector>

struct RecordedPlacement {
    int ms = 0;  // after the level started
    int x = 0;
    int y = 0;
    int code = 0;      // 1..4 arrows, 5 bridge
    int duration = 0;  // the arrow's lifetime, -1 permanent
};

// "1 mouse 320 200", then "FRAME place X Y CODE MS" for each placement, in
// the order of their times.
std::string writeSolutionScript(std::vector<RecordedPlacement> placements);
