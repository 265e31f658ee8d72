// The clocks of pointers and trapdoors.
#include <cstdint>

#include "level/level_codes.h"
#include "play/creatures.h"
#include "play/play_random.h"

namespace {

// Wide sums: par2 and par3 come from the level file.
bool due(const tentity& creature, int now) {
    return now > static_cast<std::int64_t>(creature.timer) + creature.par3;
}

}  // namespace

// Only a rotating pointer turns, but every pointer keeps its clock running.
void turnPointer(tentity& pointer, int now) {
    if (!due(pointer, now)) return;
    if (pointer.valore == 1) facePointer(pointer, randomInt(dirUp, dirLeft));
    pointer.timer = now;
}

// Each state lasts par2 + par3: the toggle waits par3 past a timer set par2 ahead.
void toggleTrapdoor(tentity& trapdoor, int now) {
    if (!due(trapdoor, now)) return;
    trapdoor.valore = 1 - trapdoor.valore;
    if (trapdoor.valore == 1) {
        trapdoor.icona = trapdoorOpeningFrame;
        trapdoor.iconaMax = trapdoorOpenFrame;
        trapdoor.iconaMin = trapdoorOpenFrame;
    } else {
        trapdoor.icona = trapdoorShuttingFrame;
        trapdoor.iconaMax = trapdoorShutFrame;
        trapdoor.iconaMin = trapdoorShutFrame;
    }
    trapdoor.timer = now + trapdoor.par2;
}
