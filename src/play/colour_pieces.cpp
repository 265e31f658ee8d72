#include "play/colour_pieces.h"

#include "platform/draw.h"
#include "shell/assets.h"

namespace {

constexpr int spawnerFrame = 5;     // imgCommands: shadow and burrow mouth
constexpr int spawnerRimFrame = 6;  // imgCommands: grey stone ring, tinted
constexpr int baseFrame = 12;       // imgCommands: walls, door and smoke
constexpr int baseRoofFrame = 9;    // imgCommands: grey roof, tinted
constexpr int arrowFrameBase = 39;  // imgEnemies: + direction
constexpr int shapeFrameBase = 4;   // imgGeneric: + colour, the goal gauges' shapes
constexpr int anyColourShape = 15;  // imgGeneric: the gem of goal 0
// The 32 px shape is centred on the spawner's mouth and on the base's roof.
// On the spawner it shrinks to cover the arrow's hub but leave its blade,
// which tells where the walkers go.
constexpr float spawnerShapeScale = 0.75f;
constexpr float spawnerShapeX = 20;
constexpr float spawnerShapeY = 20;
constexpr float baseShapeX = 16;
constexpr float baseShapeY = 10;

// A colour outside the table (a damaged file) keeps the grey pieces and
// shows no shape rather than someone else's.
bool known(int colour) { return colour >= 0 && colour < colourCount; }

void drawTinted(const platform::ImageHandle& image, float x, float y, int frame,
                const RgbColour& tint) {
    const int r = platform::colorRed(), g = platform::colorGreen(), b = platform::colorBlue();
    platform::setColor(tint.r, tint.g, tint.b);
    platform::drawImage(image, x, y, frame);
    platform::setColor(r, g, b);
}

}  // namespace

ColourMark spawnerColourMark(int colour) {
    if (!known(colour)) return {{255, 255, 255}, -1};
    return {minimapColours[colour], colour + shapeFrameBase};
}

ColourMark baseColourMark(int colour) {
    if (colour == colourWhite) return {minimapColours[colourWhite], anyColourShape};
    return spawnerColourMark(colour);
}

void drawSpawnerPiece(float x, float y, int direction, int colour, float scale) {
    ColourMark mark = spawnerColourMark(colour);
    platform::drawImage(imgCommands, x, y, spawnerFrame);
    drawTinted(imgCommands, x, y, spawnerRimFrame, mark.tint);
    platform::drawImage(imgEnemies, x, y, direction + arrowFrameBase);
    if (mark.shapeFrame < 0) return;
    platform::setScale(scale * spawnerShapeScale, scale * spawnerShapeScale);
    platform::drawImage(imgGeneric, x + spawnerShapeX * scale, y + spawnerShapeY * scale,
                        mark.shapeFrame);
    platform::setScale(scale, scale);
}

void drawBasePiece(float x, float y, int colour, float scale) {
    ColourMark mark = baseColourMark(colour);
    platform::drawImage(imgCommands, x, y, baseFrame);
    drawTinted(imgCommands, x, y, baseRoofFrame, mark.tint);
    if (mark.shapeFrame >= 0)
        platform::drawImage(imgGeneric, x + baseShapeX * scale, y + baseShapeY * scale,
                            mark.shapeFrame);
}
