// Closing always closes: during play the first close request waits for the
// main loop (which pauses); a second one before it was read, one on any
// other screen, and a stop signal end the game through its stop handler.
#include <gtest/gtest.h>
#include <signal.h>

#include "platform/input.h"
#include "platform/script.h"
#include "platform/stop_requests.h"

namespace platform {
namespace {

// The real handler ends the process; here it only reports.
struct Stopped {};

class StopRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetInput();
        resetStopRequests();
        setCloseOnlyPauses([this] { return inPlay; });
        setStopHandler([] { throw Stopped{}; });
    }
    void TearDown() override {
        resetStopRequests();
        resetInput();
    }
    bool inPlay = true;
};

TEST_F(StopRequestTest, WhatACloseRequestDoes) {
    struct Case {
        const char* what;
        bool inPlay;
        int requests;
        bool stops;
    };
    const Case cases[] = {
        {"one during play: the pause menu", true, 1, false},
        {"two during play before the loop read one", true, 2, true},
        {"one on another screen", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetStopRequests();
        resetInput();
        setCloseOnlyPauses([&] { return c.inPlay; });
        setStopHandler([] { throw Stopped{}; });
        bool stopped = false;
        try {
            for (int i = 0; i < c.requests; ++i) injectCloseRequest();
        } catch (const Stopped&) {
            stopped = true;
        }
        EXPECT_EQ(stopped, c.stops);
        if (!c.stops) {
            EXPECT_TRUE(closeRequested());
        }
    }
}

// A request read by the main loop (the pause) makes the next one the first.
TEST_F(StopRequestTest, ARequestReadByTheLoopCountsNoMore) {
    injectCloseRequest();
    EXPECT_TRUE(closeRequested());
    EXPECT_NO_THROW(injectCloseRequest());
}

TEST_F(StopRequestTest, EachStopSignalEndsTheGameAtTheNextPump) {
    catchStopSignals();
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        resetStopRequests();
        setStopHandler([] { throw Stopped{}; });
        ASSERT_EQ(::raise(signal), 0);  // caught: the process goes on
        EXPECT_THROW(pumpEvents(), Stopped);
    }
    resetStopRequests();
    EXPECT_NO_THROW(pumpEvents());
}

// A scripted run sends itself the signal, through the same handler.
TEST_F(StopRequestTest, AScriptedSignalEndsTheGameAsOneFromOutside) {
    catchStopSignals();
    for (const char* name : {"term", "INT", "Hup"}) {
        SCOPED_TRACE(name);
        resetStopRequests();
        setStopHandler([] { throw Stopped{}; });
        const ScriptParse parsed = parseScript(std::string("1 signal ") + name + "\n");
        ASSERT_TRUE(parsed.ok) << parsed.error;
        setScript(parsed.commands);
        runScriptFrame(1);
        EXPECT_THROW(pumpEvents(), Stopped);
    }
    setScript({});
}

}  // namespace
}  // namespace platform
