#pragma once
// The seventeen bonus effects.

// Applies bonus kind k; returns the feedback picture (a frame of imgBonus
// naming the effect), 0 when the player is shown nothing.
int applyBonusEffect(int kind);

// From this level on the group bonuses (reverse all, clone, add reversed) do
// something.
constexpr int groupBonusFirstLevel = 26;
