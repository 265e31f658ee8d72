#pragma once
// The title block: a shimmering title picture, the player lines and the version,
// shared by the title, profile and language screens.

void drawTitleHeader(int x, int y);
