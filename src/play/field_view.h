#pragma once
// The tile layers of the play field, the minimap, and the redraw of the
// scene behind modal screens.

// Counts drawMapLayer calls (two per play frame); the painted cells pulse by it.
extern int frameCounter;

// Layer 0 under the entities, layer 1 over them.
void drawMapLayer(int layer);
// Writes the current level's floor into minimapImage, after each loadLevel.
void buildMinimap();
void drawMinimap();
// Blanks minimapImage; part of every level reset.
void clearMinimap();

// Repaints the field without entities and without advancing them, for
// screens that keep the level visible behind them. Mode 1 draws the upper
// tile layer under the particles, mode 0 over them.
void drawPlayScene(int mode);

// Parts of the scene, also drawn by the play frame: the world picture, the
// glyph row of a running sequence, the lives in the top-left corner.
void drawWorldBackground();
void drawGlyphRow();
void drawLives();
