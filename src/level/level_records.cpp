#include "level/level_records.h"

#include <cstdint>

#include "level/level_codes.h"

namespace {

// What the drawing order reads of an entity.
struct DrawKey {
    bool walker;
    float ypixel;
};

DrawKey drawKeyOf(const tentity& entity) { return {entity.tipo == kindWalker, entity.ypixel}; }

int compareDrawKeys(const DrawKey& self, const DrawKey& other) {
    if (!self.walker) return -1;
    // The float difference truncated toward zero: under a pixel apart is equal.
    return static_cast<int>(self.ypixel - other.ypixel);
}

}  // namespace

int tentity::Compare(const tentity* other) const {
    if (other == nullptr) return -1;
    return compareDrawKeys(drawKeyOf(*this), drawKeyOf(*other));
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

void sortEntities(EntityList& list) { list.sortByKey(drawKeyOf, compareDrawKeys); }
