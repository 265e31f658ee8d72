#pragma once
// Values as the player reads them in the editor, not as the level file keeps
// them: a cell by its x and y (the same words on the help line, in the
// checks and on the settings chips, so a cell one of them names can be found
// with the pointer), a time in seconds, a tile set by the world it was drawn
// for. What is stored keeps its own unit; only what is shown changes.
#include <string>
#include <vector>

// "x 4, y 7": cells are counted from 0, as the level file and the checks count them.
std::string cellName(int x, int y);
// "2.5 s" for 2500 ms, with the language's decimal mark; no trailing zeros.
std::string secondsText(int ms);
// The world a tile set was drawn for (0 the meadow .. 8 the sky), or -1 for
// a tile picture the game's worlds do not use.
int tilesetWorld(const std::string& tileset);
// "Meadow floor"; an unknown tile picture by its file name, "Tiles: back_x".
std::string tilesetName(const std::string& tileset);
// The tile sets in the order of their worlds, then any others by name.
std::vector<std::string> inWorldOrder(std::vector<std::string> tilesets);
