#pragma once
// Whole-picture effects.

// Fades the current picture and the music out.
void fadeOutScreen();
