// quitGame ends the process with status 0. A test that reaches it by
// mistake would stop before its checks and still count as passed: an exit
// in the middle of a test fails the run instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool testRunning = false;

class ExitGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testRunning = true; }
    void OnTestEnd(const ::testing::TestInfo&) override { testRunning = false; }
};

void failAnExitInsideATest() {
    if (!testRunning) return;
    std::fputs("A test ended the process before its end: failed\n", stderr);
    ::_exit(1);
}

const bool guardInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ExitGuard);
    std::atexit(failAnExitInsideATest);
    return true;
}();

}  // namespace
