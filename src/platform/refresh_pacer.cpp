/*
 * Sleeps to a deadline that advances by whole periods, so late wake-ups do not add up.
 */
#include "platform/refresh_pacer.h"

#include <thread>

namespace platform {

void RefreshPacer::waitForNextRefresh(int refreshRate) {
    using Clock = std::chrono::steady_clock;
    // About 16.7 ms at 60; refreshRate must not be zero.
    auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / refreshRate));
    Clock::time_point now = Clock::now();
    if (next_ + period < now) next_ = now;
    std::this_thread::sleep_until(next_);
    next_ += period;
}

}  // namespace platform
