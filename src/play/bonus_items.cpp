// Bonus items: a picture with a sparkle on the cell until the first walker
// takes it; then its effect and, for most kinds, a picture that names it.
#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/bonus_effects.h"
#include "play/entity_steps.h"
#include "play/walker_contacts.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int sparkleFirst = 24;
constexpr int sparkleLast = 28;
constexpr int sparkleFrameMs = 125;
constexpr float feedbackX = 320;
constexpr float feedbackY = 200;

void draw(const tentity& bonus) {
    platform::setAlpha(1.0f);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::BlendMode::Alpha);
    float x = static_cast<float>(cellCentre(bonus.x) + scrollX);
    float y = static_cast<float>(cellCentre(bonus.y) + scrollY);
    // The item's own picture comes first, so the sparkle frame in par3 lies on top of it.
    platform::drawImage(imgBonus, x, y, bonus.icona);
    platform::drawImage(imgBonus, x, y, bonus.par3);
}

// Steps par3 from 24 to 28 and back to 24, one frame each time more than 125 ms have passed. It
// moves a single frame however late the call, so a long pause skips none.
void sparkle(tentity& bonus, int now) {
    if (now <= static_cast<long long>(bonus.iconaTimer) + sparkleFrameMs) return;
    bonus.par3 = bonus.par3 >= sparkleLast ? sparkleFirst : bonus.par3 + 1;
    bonus.iconaTimer = now;
}

// The picture appears at a fixed point, not at the cell where the bonus lay.
void showFeedback(int picture) {
    showBonusKindOnRise(picture);
    tparticle::CreateEmitter(psBonusRise, feedbackX, feedbackY, 1, 1500, 0, 0);
    tparticle::CreateEmitter(psBonusAnim, feedbackX, feedbackY, 1, 1500, 0, 0);
}

}  // namespace

void stepBonus(const EntityPtr& bonus) {
    if (bonus->status <= 0) return;
    draw(*bonus);
    sparkle(*bonus, platform::millisecs());
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
}

// The walker is left unnamed because the effect does not depend on who took the bonus.
void bonusContact(const EntityPtr& bonus, const EntityPtr&) {
    if (bonus->status == statusFinished) return;
    tparticle::CreateEmitter(psShrinkGlow, static_cast<float>(cellCentre(bonus->x)),
                             static_cast<float>(cellCentre(bonus->y)), 11, 125, 0, 0);
    playSound(sndMagic1);
    // Marked before the effect runs, so the bonus is spent even when nothing comes of it:
    // bonusClone on level 10 returns 0, shows no picture, and the item is still gone. Further
    // contacts stop at the check above.
    bonus->status = statusFinished;
    int picture = applyBonusEffect(bonus->valore);
    if (picture > 0) showFeedback(picture);
}
