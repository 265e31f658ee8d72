#pragma once
// The rule numbers the level compiler needs as well as the game: its grid
// model (tools/levels/levelc/rules.py) reads this file, so one change here
// moves both. Keep every entry a line the compiler can read:
// "constexpr int|float name = number;" (a float ends in f).

// The frame step is the frame's milliseconds divided by the "FPS" option;
// the game starts at this one.
constexpr float fpsSettingAtStart = 30.0f;

// The command bar gets one random arrow this often at the start of a game
// (every completed level adds to it).
constexpr int refillIntervalAtStart = 3000;

// A timed arrow lasts this long (in the normal and the gentle mode).
constexpr int timedCommandMs = 2000;

// A walker never moves faster than walkerMaxSpeed steps a frame; an
// accelerator doubles its speed up to acceleratedSpeedLimit (the movement
// then caps it lower).
constexpr int walkerMaxSpeed = 4;
constexpr int acceleratedSpeedLimit = 16;

// The gentle mode makes every spawner wait this much longer between walkers.
constexpr int gentleExtraWaitMs = 1200;

// A goal is met when its credit exceeds the level's target: the level number
// times a multiplier, less the levels before it, kept between the bounds.
constexpr int targetMultiplierEarly = 4;  // levels before targetMiddleFrom
constexpr int targetMiddleFrom = 5;
constexpr int targetMultiplierMiddle = 3;  // levels before targetLateFrom
constexpr int targetLateFrom = 10;
constexpr int targetMultiplierLate = 2;
constexpr int targetLeast = 5;
constexpr int targetMost = 90;
// Every active goal starts with this share of the target, and at least
// startCreditLeast.
constexpr float startCreditShare = 0.25f;
constexpr int startCreditLeast = 2;
