#pragma once
// Every global of the level layer back to its start value: the level
// containers empty, the world-file values and tileset as at start. The
// loader keeps the creator play handed it.
void resetLevelLayer();
