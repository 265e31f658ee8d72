#pragma once
// The lower layers cannot name the higher ones; start-up connects the few
// places where a lower one calls up: the loader's record creators (play),
// the panels a switch opens (screens), and on saving (screens) the player's
// own game set aside by a demonstration and the editor's level not saved.
void connectLayers();
