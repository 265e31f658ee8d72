#pragma once
// The tutorial pages, opened from the title menu's "TUTOR" row.

// Shows the tutorial until the player leaves it.
void runTutorial();
