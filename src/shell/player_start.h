#pragma once
// What a new player starts with: the game's start-up reset, a fresh game on
// the player screen and a profile file that lacks the field all give these.

constexpr int kStartSpeedBonuses = 3;
// Music and effects alike.
constexpr float kStartVolume = 0.5f;
