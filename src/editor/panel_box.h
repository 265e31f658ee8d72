#pragma once
// The editor's boxes: a dark panel box, lit under the pointer, for its
// buttons, chips and questions, and the thin frame drawn round a cell.

void drawPanelBox(float x, float y, float w, float h, bool lit);
// A frame of the given thickness inside the rectangle, in the colour set.
void frameRect(float x, float y, float w, float h, int thickness);
