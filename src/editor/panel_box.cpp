/*
 * Draws the editor's boxes and frames from plain rectangles in the platform's current colour and
 * alpha.
 */
#include "editor/panel_box.h"

#include "platform/draw.h"

void frameRect(float x, float y, float w, float h, int thickness) {
    const float t = static_cast<float>(thickness);
    platform::drawRect(x, y, w, t);
    // The far strips start one thickness in: with h 40 and t 2 the lower one begins at y + 38 and
    // ends on the edge.
    platform::drawRect(x, y + h - t, w, t);
    platform::drawRect(x, y, t, h);
    platform::drawRect(x + w - t, y, t, h);
}

void drawPanelBox(float x, float y, float w, float h, bool lit) {
    platform::setAlpha(0.85f);
    if (lit) {
        platform::setColor(120, 90, 40);
    } else {
        platform::setColor(70, 50, 30);
    }
    platform::drawRect(x, y, w, h);
    platform::setAlpha(1.0f);
    platform::setColor(230, 200, 120);
    frameRect(x, y, w, h, 1);
    // Leaves white and full alpha behind, whatever was set before the call.
    platform::setColor(255, 255, 255);
}
