#pragma once
// How evenly frames reach the screen, per screen of the game, for a player
// or a figures script that asks with --frame-stats FILE: the time between
// presented frames (median, 99th percentile, longest) and how many frames
// missed their refresh. The file is rewritten every second and at the end,
// so a run stopped any way leaves its figures.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts counting; an empty path counts nothing.
void startFrameStats(const std::string& path);
// The game names the screen it shows ("title", "play", ...); frames are
// counted under that name.
void setFrameStatsScreenNamer(std::function<std::string()> namer);
// A frame went to the screen now, at `refreshRate` frames a second.
void noteFramePresented(int refreshRate);
// Writes the file now (at the end of a run).
void writeFrameStats();

// Figures of one screen, from intervals noted in milliseconds.
struct FrameFigures {
    long frames = 0;  // intervals counted
    double medianMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
    long late = 0;       // later than one and a half periods: missed a refresh
    long overTwice = 0;  // later than two periods
};

// The figures of a set of intervals, as the file reports them.
class FrameIntervals {
public:
    void add(double ms, double periodMs);
    FrameFigures figures() const;

private:
    // Tenth-of-a-millisecond bins: a second of intervals fits, and the
    // memory stays the same however long the run.
    static constexpr int kBinsPerMs = 10;
    static constexpr int kBins = 1000 * kBinsPerMs;
    std::vector<unsigned> bins_ = std::vector<unsigned>(kBins + 1, 0);
    FrameFigures counts_;
};

}  // namespace platform
