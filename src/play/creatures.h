#pragma once
// Creatures (kind 7): pointers, snappers, trapdoors, hazards, wanderers,
// glyphs and the two decorations. Their set-up, frame step and walker
// contact are split by job; these are what the parts share.
#include "level/level_records.h"

constexpr int pointerFrameMs = 425;
// A trapdoor's frames play once up to the frame it rests on: 24..28 while it
// opens, 29..31 while it shuts; set up, it plays 24..29 and rests shut.
constexpr int trapdoorOpeningFrame = 24;
constexpr int trapdoorOpenFrame = 28;
constexpr int trapdoorShuttingFrame = 29;
constexpr int trapdoorShutFrame = 31;
// The snapper's jaws are shut on these frames only.
constexpr int snapperBiteFirst = 18;
constexpr int snapperBiteLast = 20;

// The pointer faces direction 1..4: its four frames and their pace.
void facePointer(tentity& pointer, int facing);
// A wanderer's course 1..4 into par2, dx, dy.
void setRoamDirection(tentity& wanderer, int direction);

// The per-frame rules after drawing.
void turnPointer(tentity& pointer, int now);
void toggleTrapdoor(tentity& trapdoor, int now);
void roamWanderer(tentity& wanderer, int now);
