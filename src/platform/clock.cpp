#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Game time counts from the first moment the program asks for it (static
// initialisation, in practice).
const SteadyClock::time_point programStart = SteadyClock::now();

int stepMs = 0;  // 0: the real clock
std::int64_t steppedNow = gameClockStartMs;
// Set while a real clock is held to steps; the real clock then resumes from
// where the steps left it.
bool pacedSteps = false;
std::int64_t realOffset = 0;

std::int64_t realMillisecs() {
    auto elapsed = SteadyClock::now() - programStart;
    return gameClockStartMs + realOffset +
           std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

}  // namespace

int millisecs() {
    std::int64_t now = clockIsStepped() ? steppedNow : realMillisecs();
    // Timers are 32-bit, as they always were; the cast wraps after ~24 days.
    return static_cast<int>(static_cast<std::uint32_t>(now));
}

// A step of zero or less would freeze time for ever, so it means "back to
// the real clock" instead.
void useSteppedClock(int step) {
    stepMs = step > 0 ? step : 0;
    steppedNow = gameClockStartMs;
}

bool clockIsStepped() { return stepMs > 0; }

void stepClockFromNow(int step) {
    if (clockIsStepped() || step <= 0) return;
    steppedNow = realMillisecs();
    stepMs = step;
    pacedSteps = true;
}

void resumeRealClock() {
    if (!pacedSteps) return;
    realOffset += steppedNow - realMillisecs();
    stepMs = 0;
    pacedSteps = false;
}

bool clockStepsPaced() { return pacedSteps; }

int clockStepMs() { return stepMs; }

void advanceClockOneStep() {
    if (clockIsStepped()) steppedNow += stepMs;
}

void addGameTime(int ms) {
    if (ms <= 0) return;
    if (clockIsStepped()) {
        steppedNow += ms;
    } else {
        realOffset += ms;
    }
}

std::int64_t wallMillisecs() {
    auto sinceEpoch = SteadyClock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void sleepMs(int ms) {
    if (clockIsStepped() || ms <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
