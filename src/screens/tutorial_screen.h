#pragma once
// The tutorial pages, opened from the title menu's "TUTOR" row.

// Shows the tutorial until the player leaves it.
void runTutorial();

// Which page the tutorial shows, from 1, and how many pages it has; the
// page is one past the count on the closing text, and both are 0 while the
// tutorial is closed.
struct TutorialPlaceShown {
    int page = 0;
    int pages = 0;
};
TutorialPlaceShown tutorialPlaceShown();
