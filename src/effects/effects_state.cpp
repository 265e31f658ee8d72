/*
 * Empties each effects store in turn; the preset styles need their own reset because they hold
 * references besides those in styleList.
 */
#include "effects/effects_state.h"

#include "effects/image_fx.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"

void resetEffectsState() {
    tparticle::ClearAll();
    particleList.releaseSpare();
    tPartStyle::ClearAll();
    for (PartStyleRef* preset : presetParticleStyles()) preset->reset();
    timagefx::ClearAll();
    tmessage::Clear();
    resetSoundSlots();
}
