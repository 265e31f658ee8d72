#include "level/level_records.h"

#include <cstdint>

#include "level/level_codes.h"

int tentity::Compare(const tentity* other) const {
    if (tipo != kindWalker || other == nullptr) return -1;
    // The float difference truncated toward zero: under a pixel apart is equal.
    return static_cast<int>(ypixel - other->ypixel);
}

void advanceFrame(tentity& entity, int now) {
    // Summed wide so a timer near the end of the 32-bit clock cannot overflow.
    if (static_cast<std::int64_t>(now) >
        static_cast<std::int64_t>(entity.iconaTimer) + entity.iconaDuration) {
        entity.icona += 1;
        if (entity.icona > entity.iconaMax) entity.icona = entity.iconaMin;
        entity.iconaTimer = now;
    }
}

void sortEntities(EntityList& list) {
    list.sort([](const EntityPtr& a, const EntityPtr& b) { return a->Compare(b.get()); });
}
