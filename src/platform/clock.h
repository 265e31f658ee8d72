#pragma once
// The game clock. Game logic reads time only from here, so a scripted run
// with a fixed step sees exactly the same times on every machine.
#include <cstdint>

namespace platform {

// Game time starts here rather than at 0. Timers start at 0 and mean "long
// ago": a new spawner releases its first walker on the first frame and
// "last time this sound played" checks pass at once, as they would on a
// machine that has been up for a while. Larger than any interval a level
// can sensibly ask for, small enough to run for 24 days before wrapping.
constexpr int gameClockStartMs = 1'000'000;

// Game milliseconds, gameClockStartMs when the program started. With a fixed
// step (--step-ms) this advances only when a frame is flipped.
int millisecs();

// Switch to a fake clock that advances exactly stepMs per flip.
void useSteppedClock(int stepMs);
bool clockIsStepped();
int clockStepMs();

// From the time shown now on, game time advances exactly stepMs per flip
// and the display paces each flip to a real frame, so a run recorded with
// that step replays frame for frame at natural speed. A clock that is
// stepped already (a scripted run) keeps its own step.
void stepClockFromNow(int stepMs);
// Back to real time, continuing from the game time reached, so no timer
// sees the clock jump back or leap ahead.
void resumeRealClock();
// True while stepClockFromNow holds a real clock to steps.
bool clockStepsPaced();

// Called by the display on every flip (and by idle waits): advances a
// stepped clock by one step; a real clock ignores it.
void advanceClockOneStep();

// Moves game time on by ms at once, without a flip: fast forward plays
// extra frames between two shown ones. A real clock keeps the lead from
// then on, so no timer ever sees time go back.
void addGameTime(int ms);

// Wall-clock milliseconds from a monotonic source, for pacing and
// benchmarks only, never for game rules.
std::int64_t wallMillisecs();

// Sleep the calling thread; a stepped clock makes this return at once.
void sleepMs(int ms);

}  // namespace platform
