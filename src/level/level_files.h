#pragma once
// The world file and the level files.

// Reads "maps/world.wld".
void loadWorldFile();
// Loads "maps/" + n + ".map": 0 when loaded, -1 when the file cannot be opened.
int loadLevel(int n);
