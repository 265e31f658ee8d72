#pragma once
// The lower layers cannot name the higher ones; start-up connects the few
// places where a lower one calls up: the loader's record creators (play) and
// the panels a switch opens (screens).
void connectLayers();
