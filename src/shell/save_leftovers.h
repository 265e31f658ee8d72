#pragma once
// Clears the temporary files an interrupted save left in user/ (see
// platform/save_leftovers.h). Only the game's own save files count: game.cfg,
// hiscore.dat and the player profiles in user/, the levels and their
// solutions in user/levels.
void removeSaveLeftovers();
