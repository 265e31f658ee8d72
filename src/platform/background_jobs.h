#pragma once
// Work that runs beside the game's own thread, such as decoding the
// pictures and sounds loaded at start-up while the window opens. Whoever
// needs a job's result calls finish(): if no worker has begun the job, the
// caller does it there and then, so waiting never takes longer than doing.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {

class BackgroundJob {
public:
    explicit BackgroundJob(std::function<void()> work);
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Returns once the work has run, running it here if nobody has begun.
    void finish();
    // Drops the work if nobody has begun it, else waits for it to end.
    void cancel();
    // For a worker: runs the work unless it was begun or dropped already.
    void runIfWaiting();

private:
    enum class Stage { Waiting, Running, Done };
    bool claim();
    void runClaimed();

    std::function<void()> work_;
    std::mutex mutex_;
    std::condition_variable done_;
    Stage stage_ = Stage::Waiting;
};

// Workers take every Soon job before any Later one: what the next picture
// needs before what can wait, such as sounds not yet played.
enum class JobUrgency { Soon, Later };

// Queues the work for the worker threads, started on first use.
std::shared_ptr<BackgroundJob> runInBackground(std::function<void()> work,
                                               JobUrgency urgency = JobUrgency::Soon);

// Later jobs wait while held, unless someone finishes them: the game holds
// them from its start until its first picture is on screen, so that sounds
// decode after the window appears, not beside it on a busy machine.
void holdLaterJobs();
void releaseLaterJobs();

// Runs every queued job to its end and stops the workers; later jobs start
// them again. Called when the platform stops and at exit.
void finishBackgroundWork();

}  // namespace platform
