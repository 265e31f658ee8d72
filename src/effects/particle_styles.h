#pragma once
// The twenty preset particle styles every effect of the game is made of.
#include <span>

#include "effects/particle_style.h"

extern PartStyleRef psFinaleSparks;         // end-of-game screen
extern PartStyleRef psSparkleDrift;         // play effects, level-result screen
extern PartStyleRef psScreenRain;           // level-result screen, defeat
extern PartStyleRef psResultZoom;           // level-result screen, the result picture
extern PartStyleRef psBonusRise;            // bonus collected, the bonus picture
extern PartStyleRef psBonusAnim;            // bonus collected, the sparkle
extern PartStyleRef psSmokePuff;            // walker lost, bridge built
extern PartStyleRef psSmokeCloud;           // play effects
extern PartStyleRef psSmokeDark;            // play effects
extern PartStyleRef psDustTrail;            // walker released, command removed
extern PartStyleRef psArrivalFlash;         // play effects
extern PartStyleRef psColourPop;            // command-queue flash, random item drop
extern PartStyleRef psShrinkGlow;           // play effects
extern PartStyleRef psStarShower;           // level-result screen, level completed
extern PartStyleRef psRingGrow;             // play effects
extern PartStyleRef psStarBurst;            // end-of-game screen
extern PartStyleRef psColourFountain;       // both bonus games
extern PartStyleRef psColourSpark;          // catch bonus game
extern PartStyleRef psArrivalWide;          // play effects
extern PartStyleRef psColourFountainSmall;  // memory bonus game

// Creates the twenty with their defaults, at start-up before the pictures.
void createParticleStyles();
// Configures them once the pictures are loaded.
void setupParticleStyles();

// The twenty globals, in the order of the table.
std::span<PartStyleRef* const> presetParticleStyles();

// The two styles whose picture changes while the game runs.
// psBonusRise shows bonus kind k (frame k of imgBonus).
void showBonusKindOnRise(int kind);
// psResultZoom shows result kind 1.. (frame kind - 1 of imgResult).
void showResultKindOnZoom(int resultKind);
