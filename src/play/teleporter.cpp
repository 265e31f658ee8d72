// Teleporters: a swirl on the cell and, unless the game hides it, a pulsing
// marker on the cell it sends walkers to. The jump itself is part of the
// walker turn.
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/entity_creators.h"
#include "play/entity_order.h"
#include "play/entity_steps.h"
#include "play/level_objects.h"
#include "play/play_random.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int swirlFrameMs = 125;
constexpr int swirlLastFrame = 10;
constexpr int markerFirstFrame = 56;  // imgPlayer2
constexpr int markerLastFrame = 60;

void draw(const tentity& teleporter) {
    platform::drawImage(imgTeleporter, static_cast<float>(cellCorner(teleporter.x) + scrollX),
                        static_cast<float>(cellCorner(teleporter.y) + scrollY), teleporter.icona);
}

// The swirl and the marker step together, on the swirl's clock.
void animate(tentity& teleporter, int now) {
    if (now <= static_cast<long long>(teleporter.iconaTimer) + teleporter.iconaDuration) return;
    teleporter.icona += 1;
    if (teleporter.icona > teleporter.iconaMax) teleporter.icona = teleporter.iconaMin;
    teleporter.valore += 1;
    if (teleporter.valore > markerLastFrame) teleporter.valore = markerFirstFrame;
    teleporter.iconaTimer = now;
}

// Drawn wide: a destination from odd level data may lie far off the grid.
void drawMarker(const tentity& teleporter) {
    float x =
        static_cast<float>(static_cast<long long>(teleporter.par1) * cellPixels + 12 + scrollX);
    float y =
        static_cast<float>(static_cast<long long>(teleporter.par2) * cellPixels + 12 + scrollY);
    platform::drawImage(imgPlayer2, x, y, teleporter.valore);
}

}  // namespace

void setupTeleporterFrames(tentity& teleporter) {
    teleporter.icona = randomInt(1, 5);
    teleporter.iconaMax = swirlLastFrame;
    teleporter.iconaMin = 0;
    teleporter.iconaDuration = swirlFrameMs;
    teleporter.valore = markerFirstFrame;
}

EntityPtr createTeleporter(int x, int y, int destX, int destY, int exitCode) {
    EntityPtr teleporter = newEntityAt(x, y, kindTeleporter, destX, destY, exitCode);
    setupTeleporterFrames(*teleporter);
    teleporter->iconaTimer = platform::millisecs();
    insertAfterLastBase(teleporter);
    teleporter->my_link = teleporterList.pushBack(teleporter);
    return teleporter;
}

void stepTeleporter(const EntityPtr& teleporter) {
    draw(*teleporter);
    animate(*teleporter, platform::millisecs());
    // In hard mode walkers must find out where a teleporter leads.
    if (gameMode < gameModeHard) drawMarker(*teleporter);
}
