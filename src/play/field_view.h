#pragma once
// The tile layers of the play field and the minimap.

// Layer 0 under the entities, layer 1 over them.
void drawMapLayer(int layer);
// Writes the current level's floor into minimapImage, after each loadLevel.
void buildMinimap();
void drawMinimap();
