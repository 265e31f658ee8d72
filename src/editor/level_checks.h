#pragma once
// What must hold before a level is played or saved: walkers that can reach
// a base of their colour, objects that stand on floor, and cells that
// teleporters and switches name inside the map. Each problem names its cell
// (the screen highlights it) and the key of its text in the editor's texts.
#include <string>
#include <vector>

#include "editor/edit_level.h"

struct LevelProblem {
    std::string key;  // "check_no_spawner", "check_no_base", ...
    int x = -1;       // the cell, or -1 when the whole level is meant
    int y = -1;
};

std::vector<LevelProblem> checkLevel(const EditLevel& level);
