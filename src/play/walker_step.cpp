// The walker's turn in the play frame: draw, paint, fall, meet, move.
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/entity_steps.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "play/walker.h"
#include "shell/game_state.h"
#include "shell/mathdeg.h"

namespace {

// Walkers are culled a little wider than the screen so that one stepping in
// from the edge is already drawn.
constexpr int cullLow = -74;
constexpr int cullHighX = 714;
constexpr int cullHighY = 554;
constexpr int framesPerColour = 16;
constexpr int player1Colours = 4;  // colours 0..3 share imgPlayer1; colour 4 has imgPlayer2

bool onScreen(const tentity& walker) {
    float sx = cellPixel(walker.x, 0) + static_cast<float>(scrollX);
    float sy = cellPixel(walker.y, 0) + static_cast<float>(scrollY);
    return sx > cullLow && sx < cullHighX && sy > cullLow && sy < cullHighY;
}

// Four directions of four frames each, in the order up, right, down, left.
int directionOffset(const tentity& walker) {
    if (walker.dy == -1) return 0;
    if (walker.dx == 1) return 4;
    if (walker.dy == 1) return 8;
    if (walker.dx == -1) return 12;
    return 0;
}

void animate(tentity& walker, int now) {
    if (now <= walker.iconaTimer + walker.iconaDuration) return;
    walker.icona = walker.icona >= walkerFrameCount - 1 ? 0 : walker.icona + 1;
    walker.iconaTimer = now;
}

const tmappa* floorCell(int x, int y) {
    return levelMap.contains(x, y, 0) ? &levelMap.at(x, y, 0) : nullptr;
}

}  // namespace

void stepWalker(const EntityPtr& walker) {
    drawWalker(*walker);
    paintWalkerCell(*walker);
    if (dropWalkerWithoutFloor(walker)) return;
    if (walker->move == 0) meetCellContents(walker);
    if (walker->status > 0) moveWalker(walker);
}

void drawWalker(tentity& walker) {
    if (walker.status <= 0 || !onScreen(walker)) return;
    float x = walker.xpixel + static_cast<float>(scrollX) + 2;
    float y = walker.ypixel + static_cast<float>(scrollY);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setAlpha(0.5f);
    platform::drawImage(imgGeneric, x, y + 7, 0);
    animate(walker, platform::millisecs());
    platform::setAlpha(1.0f);
    int frame = directionOffset(walker) + walker.icona;
    // A colour outside the table (odd level data) has no sprite; it still walks.
    if (walker.valore >= 0 && walker.valore < player1Colours) {
        platform::drawImage(imgPlayer1, x, y - 5, walker.valore * framesPerColour + frame);
    } else if (walker.valore == colourYellow) {
        platform::drawImage(imgPlayer2, x, y - 5, frame);
    }
}

void paintWalkerCell(const tentity& walker) {
    if (paintMode != 1 || !levelMap.contains(walker.x, walker.y, 0)) return;
    tmappa& cell = levelMap.at(walker.x, walker.y, 0);
    if (cell.tipo != paintNone || cell.icona == tileNoFloor || cell.icona == tileTrap) return;
    cell.tipo = paintDone;
    paintedCount += 1;
}

// A cell off the grid (a teleporter pointing outside it) holds no floor either.
bool dropWalkerWithoutFloor(const EntityPtr& walker) {
    const tmappa* cell = floorCell(walker->x, walker->y);
    if (cell && cell->icona != tileNoFloor) return false;
    if (walker->status <= 0) return false;
    destroyWalker(shell::truncToInt(walker->xpixel + 32.0),
                  shell::truncToInt(walker->ypixel + 32.0), walker, 1);
    return true;
}

// However long the frame, a walker advances at most one cell: the excess of
// a long step is dropped so that no cell is skipped without its checks.
void moveWalker(const EntityPtr& walker) {
    tentity& w = *walker;
    if (w.speed > walkerMaxSpeed) w.speed = walkerMaxSpeed;
    float step = static_cast<float>(w.speed) * frameFactor;
    w.xpixel += static_cast<float>(w.dx) * step;
    w.ypixel += static_cast<float>(w.dy) * step;
    w.move += step;
    if (w.move >= static_cast<float>(cellPixels)) {
        w.move = 0;
        int ox = w.x;
        int oy = w.y;
        w.x += w.dx;
        w.y += w.dy;
        if (w.x < 0 || w.y < 0 || w.x > mapWidth - 1 || w.y > mapHeight - 1) {
            w.status = statusFinished;
            GridCell beyond = cellBeyondEdge(ox, oy, w.x, w.y);
            destroyWalker(beyond.x, beyond.y, walker, 0);
        }
        w.xpixel = cellPixel(w.x, walkerSpriteInset);
        w.ypixel = cellPixel(w.y, walkerSpriteInset);
    }
    w.moveTimer = platform::millisecs();
}
