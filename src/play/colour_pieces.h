// Spawners and bases wear the colour of their walkers twice over: the base's
// roof and the spawner's rim are tinted with it, and the colour's own shape
// (the one on the goal gauges) sits on the roof and over the spawner's face,
// so a colour reads at a glance, in grey scale and for colour-blind players.
// Play and the level editor both draw the pieces through here.
#pragma once

#include "level/level_codes.h"

// What marks a colour on a piece: the tint of its roof or rim and the
// imgGeneric frame of its shape.
struct ColourMark {
    RgbColour tint;
    int shapeFrame;
};

ColourMark spawnerColourMark(int colour);
// A base of colour 0 takes every colour, so it shows the any-colour gem.
ColourMark baseColourMark(int colour);

// At the cell's top-left corner (x, y) on the screen; scale is the one
// already set for the sprites, applied here to the offsets within the cell.
void drawSpawnerPiece(float x, float y, int direction, int colour, float scale = 1.0f);
void drawBasePiece(float x, float y, int colour, float scale = 1.0f);
