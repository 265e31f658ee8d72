#pragma once
// Where the commands of the bar stand, and how they move there. The eye
// follows a command that slides; one that jumps is lost. So a change of the
// queue (the oldest leaving, a command taken) is shown as a slide, and the
// command about to leave blinks first.
#include <cstddef>

// The slots sit 48 px apart from x 10, each 32 px wide at rest. The level
// and score plate starts at x 400: a queue too long for the room before it
// closes up, so no slot ever hides behind the plate (the widest, hovered
// slot included).
constexpr int queueLeft = 10;
constexpr int queueSlotWidth = 32;
constexpr int queueSlotSpacing = 48;
constexpr int queueHoveredWidth = 45;
constexpr int queuePlateLeft = 396;
int queueSlotLeft(std::size_t index, std::size_t count);

// One slot's spacing in this time: quick enough never to keep the player
// waiting, slow enough to be seen.
constexpr int queueSlideMs = 150;
// The next position of a command sliding from `shown` to `target` after
// elapsedMs of game time.
float slideToward(float shown, float target, int elapsedMs);

// The last second before the oldest command leaves, it blinks: on for
// 125 ms, dim for 125 ms.
constexpr int queueDropWarningMs = 1000;
constexpr int queueBlinkMs = 125;
// msUntilDrop: the time left before the shift; negative or huge when no
// shift is coming. True while the command shows dimmed.
bool dimmedBeforeDrop(long long msUntilDrop);
