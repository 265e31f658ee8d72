#pragma once
// The effects' globals back at their start values: no particles, styles,
// picture effects, captions or sound slots. Tests start from here.
void resetEffectsState();
