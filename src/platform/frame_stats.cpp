/*
 * Times the gaps between presented frames and writes them as a text table, one row per screen.
 * noteFramePresented drives it: it asks the namer for the screen, adds the gap to that screen's
 * FrameIntervals and rewrites the file about once a second. Only bins and running counts are kept,
 * so the median and 99th percentile are found by walking the bins at each write. The shared state
 * has no lock, so calls belong on one thread.
 */
#include "platform/frame_stats.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/file.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kWriteEvery = std::chrono::seconds(1);
constexpr double kMissedRefresh = 1.5;

std::string statsPath;
std::function<std::string()> screenNamer;
std::map<std::string, FrameIntervals> screens;
std::string lastScreen;
Clock::time_point lastFrame{};
Clock::time_point lastWrite{};
// The refresh_ms column shows this latest rate for each screen, while lateness was judged at the
// rate of its own frame.
int lastRefresh = 60;

// The bin below which a share of the intervals lies.
double binAt(const std::vector<unsigned>& bins, long count, double share, int binsPerMs) {
    // A rank counted from 0: for 100 intervals a share of 0.99 gives 98, the 99th smallest.
    long wanted = static_cast<long>(share * static_cast<double>(count - 1));
    long seen = 0;
    for (std::size_t bin = 0; bin < bins.size(); ++bin) {
        seen += bins[bin];
        if (seen > wanted) return static_cast<double>(bin) / binsPerMs;
    }
    return static_cast<double>(bins.size() - 1) / binsPerMs;
}

}  // namespace

void FrameIntervals::add(double ms, double periodMs) {
    // Rounds to the nearest tenth: 16.67 ms lands in bin 167 and reads back as 16.7.
    int bin = static_cast<int>(ms * kBinsPerMs + 0.5);
    // Gaps beyond the range share the last bin, so percentiles stop at 1000 ms while maxMs stays
    // exact.
    ++bins_[bin < 0 ? 0 : bin > kBins ? kBins : bin];
    ++counts_.frames;
    if (ms > counts_.maxMs) counts_.maxMs = ms;
    if (ms > kMissedRefresh * periodMs) ++counts_.late;
    if (ms > 2 * periodMs) ++counts_.overTwice;
}

FrameFigures FrameIntervals::figures() const {
    FrameFigures f = counts_;
    if (f.frames == 0) return f;
    f.medianMs = binAt(bins_, f.frames, 0.5, kBinsPerMs);
    f.p99Ms = binAt(bins_, f.frames, 0.99, kBinsPerMs);
    return f;
}

void startFrameStats(const std::string& path) {
    // The game ends with exit(): the last second's figures are written then.
    static bool writtenAtExit = false;
    // Registered once, however often counting restarts.
    if (!writtenAtExit && !path.empty()) std::atexit([] { writeFrameStats(); });
    writtenAtExit = writtenAtExit || !path.empty();
    statsPath = path;
    screens.clear();
    lastScreen.clear();
    // A zero time means no frame or write yet.
    lastFrame = lastWrite = Clock::time_point{};
}

void setFrameStatsScreenNamer(std::function<std::string()> namer) {
    screenNamer = std::move(namer);
}

// The first frame of a screen follows its loading, not a frame of its own
// kind, so each screen counts from its second frame on.
void noteFramePresented(int refreshRate) {
    if (statsPath.empty()) return;
    Clock::time_point now = Clock::now();
    std::string screen = screenNamer ? screenNamer() : "game";
    lastRefresh = refreshRate > 0 ? refreshRate : 60;
    if (screen == lastScreen && lastFrame != Clock::time_point{}) {
        double ms = std::chrono::duration<double, std::milli>(now - lastFrame).count();
        screens[screen].add(ms, 1000.0 / lastRefresh);
    }
    lastScreen = screen;
    lastFrame = now;
    if (lastWrite == Clock::time_point{}) lastWrite = now;
    if (now - lastWrite >= kWriteEvery) {
        writeFrameStats();
        lastWrite = now;
    }
}

void writeFrameStats() {
    if (statsPath.empty()) return;
    std::string text = "screen frames median_ms p99_ms max_ms late over_two_periods refresh_ms\n";
    char line[160];
    for (const auto& [name, intervals] : screens) {
        FrameFigures f = intervals.figures();
        std::snprintf(line, sizeof line, "%s %ld %.1f %.1f %.1f %ld %ld %.1f\n", name.c_str(),
                      f.frames, f.medianMs, f.p99Ms, f.maxMs, f.late, f.overTwice,
                      1000.0 / lastRefresh);
        text += line;
    }
    writeWholeFileAtomically(statsPath, text);
}

}  // namespace platform
