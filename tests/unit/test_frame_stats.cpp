// The frame figures a player or a figures script asks for with
// --frame-stats: the spread of the time between presented frames.
#include <gtest/gtest.h>

#include <vector>

#include "app/launch.h"
#include "platform/frame_stats.h"

namespace {

constexpr double kPeriod = 1000.0 / 60;

TEST(FrameStats, FiguresOfTheIntervals) {
    struct Case {
        const char* name;
        std::vector<double> intervals;
        platform::FrameFigures want;
    };
    std::vector<double> steady(200, 16.7);
    std::vector<double> oneHitch = steady;
    oneHitch[50] = 40.0;
    std::vector<double> twoPercentSlow = steady;
    for (int i = 0; i < 4; ++i) twoPercentSlow[i * 30] = 26.0;
    const Case cases[] = {
        {"steady", steady, {200, 16.7, 16.7, 16.7, 0, 0}},
        {"one hitch over two periods", oneHitch, {200, 16.7, 16.7, 40.0, 1, 1}},
        {"2 % missed a refresh", twoPercentSlow, {200, 16.7, 26.0, 26.0, 4, 0}},
        {"nothing", {}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FrameIntervals intervals;
        for (double ms : c.intervals) intervals.add(ms, kPeriod);
        platform::FrameFigures got = intervals.figures();
        EXPECT_EQ(got.frames, c.want.frames);
        EXPECT_NEAR(got.medianMs, c.want.medianMs, 0.05);
        EXPECT_NEAR(got.p99Ms, c.want.p99Ms, 0.05);
        EXPECT_NEAR(got.maxMs, c.want.maxMs, 0.05);
        EXPECT_EQ(got.late, c.want.late);
        EXPECT_EQ(got.overTwice, c.want.overTwice);
    }
}

TEST(FrameStats, OptionNamesTheFile) {
    LaunchParse given = parseLaunchOptions({"--frame-stats", "frames.txt"});
    ASSERT_TRUE(given.ok);
    EXPECT_EQ(given.options.frameStatsPath, "frames.txt");
    LaunchParse missing = parseLaunchOptions({"--frame-stats"});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "--frame-stats needs a file");
}

}  // namespace
