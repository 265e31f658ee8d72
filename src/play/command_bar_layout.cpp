/*
 * Plain arithmetic for the bar with no state of its own: slot positions come from index and count,
 * slides end exactly on their target, and the blink follows from the time left.
 */
#include "play/command_bar_layout.h"

#include <algorithm>
#include <cmath>

int queueSlotLeft(std::size_t index, std::size_t count) {
    int spacing = queueSlotSpacing;
    if (count > 1) {
        // Eight commands keep the full step, 341 / 7 = 48; nine close up to 341 / 8 = 42.
        const int room = queuePlateLeft - queueLeft - queueHoveredWidth;
        spacing = std::min(spacing, room / static_cast<int>(count - 1));
    }
    return queueLeft + spacing * static_cast<int>(index);
}

float slideToward(float shown, float target, int elapsedMs) {
    const float step = static_cast<float>(queueSlotSpacing) *
                       static_cast<float>(std::max(elapsedMs, 0)) /
                       static_cast<float>(queueSlideMs);
    if (std::fabs(target - shown) <= step) return target;
    return shown < target ? shown + step : shown - step;
}

bool dimmedBeforeDrop(long long msUntilDrop) {
    if (msUntilDrop < 0 || msUntilDrop > queueDropWarningMs) return false;
    return (msUntilDrop / queueBlinkMs) % 2 == 1;
}
