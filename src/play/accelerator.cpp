// Accelerators: each one doubles the speed of a walker that stands on it.
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/entity_steps.h"
#include "play/level_objects.h"
#include "play/walker_contacts.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/rule_table.h"

namespace {

constexpr int soundGapMs = 150;

}  // namespace

// Shared by all accelerators, so several walkers speeding up together do not stack the sound.
int lastAcceleratorSound;

void stepAccelerator(const EntityPtr& accelerator) {
    platform::drawImage(imgAccelerator, static_cast<float>(cellCorner(accelerator->x) + scrollX),
                        static_cast<float>(cellCorner(accelerator->y) + scrollY),
                        accelerator->icona);
    advanceFrame(*accelerator, platform::millisecs());
}

// The doubled speed is capped at acceleratedSpeedLimit, and the speed changes on every call,
// whether or not the sound plays. After a sound at 1000 ms, a contact at 1150 stays silent and one
// at 1151 is heard. The sum is widened so that it cannot overflow an int.
void acceleratorContact(const EntityPtr&, const EntityPtr& walker) {
    walker->moveDuration = 0;
    walker->speed =
        walker->speed * 2 > acceleratedSpeedLimit ? acceleratedSpeedLimit : walker->speed * 2;
    int now = platform::millisecs();
    if (now > static_cast<long long>(lastAcceleratorSound) + soundGapMs) {
        playSound(sndAccelerator);
        lastAcceleratorSound = now;
    }
}

void resetLevelObjects() { lastAcceleratorSound = 0; }
