#pragma once
// Inside the platform layer only: a window surface has no vertical blank to
// wait for, so a loop that asks for one sleeps until the next refresh
// instead of spinning.
#include <chrono>

namespace platform {

class RefreshPacer {
public:
    // Sleeps until one refresh after the last wait; a loop that fell more
    // than a refresh behind starts counting afresh instead of catching up
    // in a burst.
    void waitForNextRefresh(int refreshRate);

private:
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace platform
