// Jobs handed to the worker threads: each runs exactly once, whether a
// worker or the thread that needs it gets there first, and finish() only
// returns once the work is done.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/background_jobs.h"

namespace {

using platform::BackgroundJob;

TEST(BackgroundJobsTest, EveryJobRunsOnceWhoeverTakesIt) {
    constexpr int kJobs = 300;
    std::vector<std::atomic<int>> runs(kJobs);
    std::vector<std::shared_ptr<BackgroundJob>> jobs;
    for (int i = 0; i < kJobs; ++i)
        jobs.push_back(platform::runInBackground([&runs, i] { runs[i].fetch_add(1); }));
    // Every third one is needed at once; the rest are left to the workers.
    for (int i = 0; i < kJobs; i += 3) {
        jobs[i]->finish();
        EXPECT_EQ(runs[i].load(), 1) << "job " << i;
    }
    platform::finishBackgroundWork();
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i;
}

TEST(BackgroundJobsTest, FinishWaitsForAJobAWorkerIsRunning) {
    std::atomic<bool> started{false}, ended{false};
    auto job = platform::runInBackground([&] {
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = true;
    });
    while (!started) std::this_thread::yield();
    job->finish();
    EXPECT_TRUE(ended);
    platform::finishBackgroundWork();
}

TEST(BackgroundJobsTest, CancelledWorkNeverRunsAfterwards) {
    // The workers are kept busy, so the second job is still waiting.
    std::atomic<bool> release{false};
    std::vector<std::shared_ptr<BackgroundJob>> blockers;
    for (unsigned i = 0; i < std::thread::hardware_concurrency() + 1; ++i)
        blockers.push_back(platform::runInBackground([&release] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }));
    std::atomic<int> runs{0};
    auto job = platform::runInBackground([&runs] { runs.fetch_add(1); });
    job->cancel();
    release = true;
    platform::finishBackgroundWork();
    EXPECT_EQ(runs.load(), 0);
}

// Held Later work waits for its release, yet whoever needs it gets it at
// once, and stopping the workers still runs it: nothing is lost.
TEST(BackgroundJobsTest, HeldLaterWorkWaitsButIsNeverLost) {
    platform::holdLaterJobs();
    std::atomic<int> waitedFor{0}, needed{0}, atStop{0};
    auto waiting = platform::runInBackground([&] { waitedFor.fetch_add(1); },
                                             platform::JobUrgency::Later);
    auto neededNow = platform::runInBackground([&] { needed.fetch_add(1); },
                                               platform::JobUrgency::Later);
    auto soon = platform::runInBackground([] {});
    soon->finish();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(waitedFor.load(), 0) << "held work ran before its release";
    neededNow->finish();
    EXPECT_EQ(needed.load(), 1);

    platform::releaseLaterJobs();
    waiting->finish();
    EXPECT_EQ(waitedFor.load(), 1);

    platform::holdLaterJobs();
    platform::runInBackground([&] { atStop.fetch_add(1); }, platform::JobUrgency::Later);
    platform::finishBackgroundWork();
    EXPECT_EQ(atStop.load(), 1) << "stopping dropped held work";
    platform::releaseLaterJobs();
}

}  // namespace
