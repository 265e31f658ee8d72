#pragma once
// What a demonstration draws over the play field: the hand that carries each
// command from the bar to its cell, and the caption.

// A hand on its way: from the bar (progress 0) to the cell (progress 1).
struct HandGlide {
    int code = 0;  // the command it carries
    int cellX = 0;
    int cellY = 0;
    float progress = 0;
};

void drawHandGlide(const HandGlide& glide);
// What this is and how to leave it, at the top of the screen.
void drawDemonstrationCaption();
