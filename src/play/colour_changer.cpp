// Colour changers: a walker that stands on one takes its colour.
#include "effects/particles.h"
#include "level/level_codes.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/entity_steps.h"
#include "play/walker_contacts.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int plateFrame = 10;  // imgCommands
constexpr int colourOffsetX = 18;
constexpr int colourOffsetY = 10;
constexpr int colourFrameMs = 150;  // its own pace, not iconaDuration

void draw(const tentity& changer) {
    float x = static_cast<float>(cellCorner(changer.x) + scrollX);
    float y = static_cast<float>(cellCorner(changer.y) + scrollY);
    platform::drawImage(imgCommands, x, y, plateFrame);
    platform::drawImage(imgPlayer2, x + colourOffsetX, y + colourOffsetY, changer.icona);
}

void animate(tentity& changer, int now) {
    if (now <= static_cast<long long>(changer.iconaTimer) + colourFrameMs) return;
    changer.icona += 1;
    if (changer.icona > changer.iconaMax) changer.icona = changer.iconaMin;
    changer.iconaTimer = now;
}

}  // namespace

// One of an unknown colour was set up finished: it stands on no cell's rules.
void stepColourChanger(const EntityPtr& changer) {
    if (changer->status == statusFinished) return;
    draw(*changer);
    animate(*changer, platform::millisecs());
}

void colourChangerContact(const EntityPtr& changer, const EntityPtr& walker) {
    if (changer->par1 < 0 || changer->par1 >= colourCount) return;
    if (walker->valore == changer->par1) return;
    walker->valore = changer->par1;
    tparticle::CreateEmitter(psArrivalWide, static_cast<float>(cellCentre(changer->x)),
                             static_cast<float>(cellCorner(changer->y) + 8), 5, 200, 0, 0);
}
