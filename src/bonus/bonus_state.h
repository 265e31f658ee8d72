#pragma once
// The running bonus game in the state dump, so scripts can see the cards
// and symbols and play them.
class JsonWriter;

// Writes "bonusGame": the grid, its cards or symbols and the counters;
// nothing when no bonus game runs.
void writeBonusGameState(JsonWriter& json);
