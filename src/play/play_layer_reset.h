#pragma once
// Every global of the play layer back to its start value, and the loader
// handed play's creators again.
void resetPlayLayer();
