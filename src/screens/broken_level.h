#pragma once
// A level that could not be loaded (missing, unreadable or refused by the
// loader) is never played, so it can never count as won: the player is told
// which one, and the game goes back to the title with the profile as it was.
void leaveBrokenLevel(int level);
