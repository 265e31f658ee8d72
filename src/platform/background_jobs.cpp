/*
 * Runs queued work on a few worker threads, while a caller that needs a result can take over a job
 * nobody has begun. Each job has its own mutex and stage, so a worker and a caller compete for it
 * through one claim and the work runs at most once. A job finished or cancelled early stays queued
 * until a worker pops it and finds nothing to do.
 */
#include "platform/background_jobs.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

BackgroundJob::BackgroundJob(std::function<void()> work) : work_(std::move(work)) {}

bool BackgroundJob::claim() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stage_ != Stage::Waiting) return false;
    stage_ = Stage::Running;
    return true;
}

void BackgroundJob::runClaimed() {
    // Runs unlocked, since the claim leaves work_ to this thread alone. Captures are released
    // before Done wakes the waiters.
    work_();
    work_ = nullptr;  // lets go of whatever the work held
    std::lock_guard<std::mutex> lock(mutex_);
    stage_ = Stage::Done;
    done_.notify_all();
}

void BackgroundJob::runIfWaiting() {
    if (claim()) runClaimed();
}

void BackgroundJob::finish() {
    if (claim()) {
        runClaimed();
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return stage_ == Stage::Done; });
}

void BackgroundJob::cancel() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (stage_ == Stage::Waiting) {
        // Done without having run: a later finish() returns at once and a worker's claim fails.
        stage_ = Stage::Done;
        work_ = nullptr;
        return;
    }
    done_.wait(lock, [this] { return stage_ == Stage::Done; });
}

namespace {

// Never destroyed: jobs may still be queued while other statics go at exit.
struct JobQueue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::shared_ptr<BackgroundJob>> soon;
    std::deque<std::shared_ptr<BackgroundJob>> later;
    std::vector<std::thread> workers;
    bool stopping = false;
    bool laterHeld = false;
};

JobQueue& queue() {
    static auto* shared = new JobQueue;
    return *shared;
}

// One core stays with the game's thread, which also takes up queued jobs
// it finds itself waiting for.
int workerCount() {
    unsigned cores = std::thread::hardware_concurrency();
    // Eight cores give 3 workers, two give 1; an unknown count of 0 becomes -1 and is raised to 1.
    return std::clamp(static_cast<int>(cores) - 1, 1, 3);
}

void workerLoop() {
    JobQueue& q = queue();
    for (;;) {
        std::shared_ptr<BackgroundJob> job;
        {
            std::unique_lock<std::mutex> lock(q.mutex);
            // Stopping runs held jobs too: every queued job ends.
            auto laterOpen = [&q] { return !q.later.empty() && (!q.laterHeld || q.stopping); };
            q.ready.wait(lock, [&] { return q.stopping || !q.soon.empty() || laterOpen(); });
            auto& jobs = q.soon.empty() ? q.later : q.soon;
            if (jobs.empty()) return;  // stopping, with nothing left to do
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job->runIfWaiting();
    }
}

// The caller holds q.mutex, which guards exitHookSet and keeps new workers blocked until the first
// job is queued.
void startWorkers(JobQueue& q) {
    static bool exitHookSet = false;
    if (!exitHookSet) {
        exitHookSet = true;
        std::atexit(finishBackgroundWork);
    }
    q.stopping = false;
    for (int i = 0; i < workerCount(); ++i) q.workers.emplace_back(workerLoop);
}

}  // namespace

std::shared_ptr<BackgroundJob> runInBackground(std::function<void()> work, JobUrgency urgency) {
    auto job = std::make_shared<BackgroundJob>(std::move(work));
    JobQueue& q = queue();
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        if (q.workers.empty()) startWorkers(q);
        (urgency == JobUrgency::Soon ? q.soon : q.later).push_back(job);
    }
    // One new job needs one worker; if it is a held Later job, the woken worker goes back to
    // waiting.
    q.ready.notify_one();
    return job;
}

void holdLaterJobs() {
    std::lock_guard<std::mutex> lock(queue().mutex);
    queue().laterHeld = true;
}

void releaseLaterJobs() {
    JobQueue& q = queue();
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        if (!q.laterHeld) return;
        q.laterHeld = false;
    }
    q.ready.notify_all();
}

void finishBackgroundWork() {
    JobQueue& q = queue();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        q.stopping = true;
        // Workers need the mutex to leave their loop, so they are joined outside it. The emptied
        // vector makes the next runInBackground start new ones.
        workers.swap(q.workers);
    }
    q.ready.notify_all();
    for (std::thread& worker : workers) worker.join();
}

}  // namespace platform
