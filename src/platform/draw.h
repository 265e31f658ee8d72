#pragma once
// The drawing state and the drawing calls. All positions are logical display
// pixels; the state applies to every following call until changed.
#include <string>

#include "platform/blend_mode.h"
#include "platform/types.h"

namespace platform {

void setColor(int r, int g, int b);
int colorRed();
int colorGreen();
int colorBlue();
void setAlpha(float alpha);
float getAlpha();
void setBlend(BlendMode mode);
BlendMode getBlend();
void setScale(float x, float y);
float scaleX();
float scaleY();
void setRotation(float degrees);
float getRotation();
void setOrigin(float x, float y);
void setClearColor(int r, int g, int b);
// Back to white, opaque, alpha blend, scale 1, no rotation, origin 0.
void resetDrawState();

void clearScreen();
// A frame with its handle at (x, y), scaled and rotated about the handle.
void drawImage(const ImageHandle& image, float x, float y, int frame = 0);
// A frame stretched into the rectangle (no rotation).
void drawImageRect(const ImageHandle& image, float x, float y, float width, float height,
                   int frame = 0);
// A frame repeated over the whole display, offset by (x, y).
void tileImage(const ImageHandle& image, float x, float y, int frame = 0);
// A filled rectangle in the current colour and alpha.
void drawRect(float x, float y, float width, float height);

}  // namespace platform
