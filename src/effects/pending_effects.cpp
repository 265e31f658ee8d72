// PENDING: stand-ins for the effects and audio code that has not landed yet,
// so the spine links and runs. Each does nothing and returns a neutral
// value; delete a stand-in as soon as the real one exists, and this file with
// the last.
#include "effects/image_fx.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/sound_slots.h"

void initSoundSlots(int) {}
void setSoundSlotVolume(float, int) {}
void playSound(const platform::SoundHandle&) {}
void playMusic(int) {}

void createParticleStyles() {}
void setupParticleStyles() {}
void tparticle::Update(float, float) {}
void tparticle::ClearAll() {}
int particleCount() { return 0; }

void fadeOutScreen() {}

void tmessage::Clear() {}
