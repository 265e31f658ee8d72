/*
 * Follows input scripts from text to effect: a text is parsed into commands sorted by frame, or
 * into one error with its line, and a runner plays the commands into the input module frame by
 * frame. The parser tests look only at the parse result, while the runner tests load a script
 * through a fixture and then read keys, mouse, typed characters, hooks or written files. The
 * verbs, the hooks, the loaded script and the input state outlive a single call, so verbs have to
 * be added before a script that uses them is parsed, and the fixture clears the script, hooks and
 * input after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/script_verbs.h"
#include "platform/file.h"
#include "platform/input.h"
#include "platform/script.h"

namespace fs = std::filesystem;
using platform::ScriptCommand;
using platform::ScriptParse;

namespace {

// The player's hands, and the game's verbs added to them.
TEST(ScriptParser, AcceptsEveryVerb) {
    addGameScriptVerbs();
    struct Case {
        const char* line;
        int frame;
        const char* verb;
        std::vector<std::string> args;
    };
    // Most verbs split their arguments on runs of blanks and drop a trailing carriage return. The
    // verb "type" keeps its text exactly: only one blank after the verb is taken away, so two
    // blanks before "indented" leave one in the argument, and a trailing blank stays.
    const Case cases[] = {
        {"0 mouse 10 -20", 0, "mouse", {"10", "-20"}},
        {"5 click left", 5, "click", {"left"}},
        {"5 click left 6", 5, "click", {"left", "6"}},
        {"5 tap right", 5, "tap", {"right"}},
        {"5 down right", 5, "down", {"right"}},
        {"6 up middle", 6, "up", {"middle"}},
        {"7 key Escape", 7, "key", {"Escape"}},
        {"8 hold a", 8, "hold", {"a"}},
        {"9 release F5", 9, "release", {"F5"}},
        {"10 type hello world ", 10, "type", {"hello world "}},
        {"10 type  indented", 10, "type", {" indented"}},
        {"11 shot out/a.png", 11, "shot", {"out/a.png"}},
        {"12 state s.json", 12, "state", {"s.json"}},
        {"13 place 3 4 1 500", 13, "place", {"3", "4", "1", "500"}},
        {"14 quit", 14, "quit", {}},
        {"  15\tmouse 1  2  ", 15, "mouse", {"1", "2"}},
        {"16 mouse 1 2\r", 16, "mouse", {"1", "2"}},
        {"17 MOUSE 1 2", 17, "mouse", {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptParse parsed = platform::parseScript(c.line);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        // A fatal check, because the next line indexes the first command.
        ASSERT_EQ(parsed.commands.size(), 1u);
        const ScriptCommand& command = parsed.commands[0];
        EXPECT_EQ(command.frame, c.frame);
        EXPECT_EQ(command.verb, c.verb);
        EXPECT_EQ(command.args, c.args);
        EXPECT_EQ(command.line, 1);
    }
}

TEST(ScriptParser, SkipsCommentsAndSortsStablyByFrame) {
    ScriptParse parsed = platform::parseScript(
        "# a replay\r\n\n3 quit\n1 mouse 1 1\n   # indented comment\n1 click left\n");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<std::pair<int, int>> frameAndLine;
    for (const ScriptCommand& c : parsed.commands) frameAndLine.emplace_back(c.frame, c.line);
    EXPECT_EQ(frameAndLine, (std::vector<std::pair<int, int>>{{1, 4}, {1, 6}, {3, 3}}));
}

TEST(ScriptParser, ReportsTheLineOfAMalformedCommand) {
    addGameScriptVerbs();
    struct Case {
        const char* line;
        const char* error;
    };
    // Numbers too large for an int are reported as bad, not cut down. A frame may be 0 but not
    // negative, while a click's frame count starts at 1. A "type" followed by just its separating
    // blank has no argument at all.
    const Case cases[] = {
        {"x mouse 1 2", "bad frame 'x'"},
        {"99999999999 quit", "bad frame '99999999999'"},
        {"-1 quit", "negative frame '-1'"},
        {"5", "missing verb after frame 5"},
        {"1 jump", "unknown verb 'jump'"},
        {"1 mouse 1", "'mouse' takes 2 argument(s), got 1"},
        {"1 mouse 1 2 3", "'mouse' takes 2 argument(s), got 3"},
        {"1 mouse 1 y", "'mouse' argument 'y' is not an integer"},
        {"1 place 1 2 3", "'place' takes 4 argument(s), got 3"},
        {"1 place 1 2 3 4.5", "'place' argument '4.5' is not an integer"},
        {"1 click sideways", "unknown mouse button 'sideways'"},
        {"1 click left 0", "bad frame count '0'"},
        {"1 click left -3", "bad frame count '-3'"},
        {"1 click left x", "bad frame count 'x'"},
        {"1 click left 99999999999", "bad frame count '99999999999'"},
        {"1 click left 2 3", "'click' takes 1 or 2 argument(s), got 3"},
        {"1 tap left 2", "'tap' takes 1 argument(s), got 2"},
        {"1 key NoSuchKey", "unknown key 'NoSuchKey'"},
        {"1 hold", "'hold' takes 1 argument(s), got 0"},
        {"1 type", "'type' takes 1 argument(s), got 0"},
        {"1 type ", "'type' takes 1 argument(s), got 0"},
        {"1 shot", "'shot' takes 1 argument(s), got 0"},
        {"1 quit now", "'quit' takes 0 argument(s), got 1"},
        {"1 pad x", "unknown controller button 'x'"},
        {"1 pad a 0", "bad frame count '0'"},
        {"1 padhold", "'padhold' takes 1 argument(s), got 0"},
        {"1 stick 100", "'stick' takes 2 argument(s), got 1"},
        {"1 stick 1 up", "'stick' argument 'up' is not an integer"},
        {"1 signal KILL", "unknown signal 'KILL' (TERM, INT or HUP)"},
        {"1 signal", "'signal' takes 1 argument(s), got 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptParse parsed = platform::parseScript(std::string("# header\n\n") + c.line + "\n");
        EXPECT_FALSE(parsed.ok);
        EXPECT_EQ(parsed.errorLine, 3);
        EXPECT_EQ(parsed.error, std::string("line 3: ") + c.error);
        // An error leaves no commands behind, so a caller cannot run the good part of a broken
        // script.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

// The runner drives the real input module, so each test starts and ends
// with no script, no hooks and no input.
class ScriptRunner : public ::testing::Test {
protected:
    // The hooks may hold lambdas that refer to a test's local variables, so they must be gone
    // before another test runs a script.
    void TearDown() override {
        platform::setScript({});
        setStateWriter(nullptr);
        setPlaceHandler(nullptr);
        platform::setQuitHandler(nullptr);
        platform::resetInput();
    }
    // Input is reset first because tests load several scripts in a row, and a key or hit left from
    // one would count in the next. It returns void since ASSERT_TRUE needs that.
    void load(const std::string& text) {
        platform::resetInput();
        addGameScriptVerbs();
        ScriptParse parsed = platform::parseScript(text);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        platform::setScript(parsed.commands);
    }
};

// What the game reads in each frame from frame 1 on, the way flip() runs a
// frame: end the previous frame's hold, run the script, then read.
std::string heldPerFrame(int frames, const std::function<bool()>& held,
                         const std::function<int()>& hits, int& totalHits) {
    std::string seen;
    totalHits = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        platform::beginInputFrame();
        platform::runScriptFrame(frame);
        // One character for each frame, the first standing for frame 1: a click at frame 2 held
        // for 6 frames covers frames 2 to 7 and reads "01111110".
        seen += held() ? '1' : '0';
        totalHits += hits();
    }
    return seen;
}

TEST_F(ScriptRunner, ClicksTapsAndKeysAreHeldForTheirFrames) {
    struct Case {
        const char* script;
        bool key;
        const char* held;
    };
    // An explicit release takes effect before the game reads its frame: down at 2 and up at 5 is
    // held in frames 2, 3 and 4 only.
    const Case cases[] = {
        {"2 click left\n", false, "01000000"},
        {"2 click left 6\n", false, "01111110"},
        {"2 tap left\n", false, "01000000"},
        {"2 down left\n5 up left\n", false, "01110000"},
        {"2 key Escape\n", true, "01000000"},
        {"2 hold escape\n4 release escape\n", true, "01100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        load(c.script);
        int hits = 0;
        std::string held = c.key
                               ? heldPerFrame(
                                     8, [] { return platform::keyDown(platform::Key::Escape); },
                                     [] { return platform::keyHit(platform::Key::Escape); }, hits)
                               : heldPerFrame(
                                     8, [] { return platform::mouseDown(platform::kMouseLeft); },
                                     [] { return platform::mouseHit(platform::kMouseLeft); }, hits);
        EXPECT_EQ(held, c.held);
        // However long the button or key is held, it counts as one press; the sum over all frames
        // would show a hit reported twice.
        EXPECT_EQ(hits, 1);
        EXPECT_FALSE(platform::scriptActive());
    }
}

TEST_F(ScriptRunner, LateFramesCatchUpInOrder) {
    load("1 mouse 30 40\n2 hold a\n3 type hi\n9 release a\n");
    // Jumping straight to frame 5 runs the commands of frames 1, 2 and 3 in this one call. The
    // release at frame 9 has to wait, so the key is still down and the script still active below.
    platform::runScriptFrame(5);
    EXPECT_EQ(platform::pointerX(), 30);
    EXPECT_EQ(platform::pointerY(), 40);
    EXPECT_TRUE(platform::keyDown(platform::Key::A));
    // Each call takes the next character, so the order of the typed text is checked too.
    EXPECT_EQ(platform::nextTypedChar(), 'h');
    EXPECT_EQ(platform::nextTypedChar(), 'i');
    EXPECT_TRUE(platform::scriptActive());
    platform::beginInputFrame();
    platform::runScriptFrame(9);
    EXPECT_FALSE(platform::keyDown(platform::Key::A));
    EXPECT_FALSE(platform::scriptActive());
}

TEST_F(ScriptRunner, PlaceAndQuitCallTheGameHooks) {
    std::vector<int> placed;
    bool quitAsked = false;
    setPlaceHandler([&](int x, int y, int code, int ms) { placed = {x, y, code, ms}; });
    platform::setQuitHandler([&] { quitAsked = true; });
    // Both commands share frame 4, so a single call must run the two of them. The negative number
    // has to reach the hook with its sign.
    load("4 place 3 -4 5 600\n4 quit\n");
    platform::runScriptFrame(4);
    EXPECT_EQ(placed, (std::vector<int>{3, -4, 5, 600}));
    EXPECT_TRUE(quitAsked);
}

// A verb the game adds is checked as the script is read and runs at its
// frame; added again, the new one takes its place.
TEST_F(ScriptRunner, AddedVerbsAreCheckedAndRun) {
    std::vector<int> got;
    auto ping = [&](const ScriptCommand& command) {
        got.push_back(platform::scriptNumber(command, 0));
        got.push_back(platform::scriptNumber(command, 1));
    };
    // The entry's count of 2 and its Integers kind are what the parser checks, so both errors
    // below come before the handler has ever run.
    platform::addScriptVerbs({{"ping", 2, platform::ScriptArgs::Integers, ping}});
    EXPECT_EQ(platform::parseScript("1 ping 1\n").error,
              "line 1: 'ping' takes 2 argument(s), got 1");
    EXPECT_EQ(platform::parseScript("1 ping 1 x\n").error,
              "line 1: 'ping' argument 'x' is not an integer");
    load("3 PING 7 -8\n");
    platform::runScriptFrame(3);
    EXPECT_EQ(got, (std::vector<int>{7, -8}));

    // The new entry has no handler, and running it must simply do nothing: the list keeps the two
    // numbers from the first run. It also replaces the lambda that refers to the local list.
    platform::addScriptVerbs({{"ping", 2, platform::ScriptArgs::Integers, nullptr}});
    load("1 ping 1 2\n");
    platform::runScriptFrame(1);
    EXPECT_EQ(got.size(), 2u);
}

// State files land relative to where the game was started, whatever the
// data folder, and hold what the game's hook wrote ("{}" without a hook).
TEST_F(ScriptRunner, StateFilesHoldTheHookOutput) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path scratch = fs::temp_directory_path() / ("zorvinks-script-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    fs::path startFolder = fs::current_path();
    fs::current_path(scratch);
    // A data folder that does not exist shows that state paths ignore it: the files must turn up
    // in the current folder, which is now the scratch one.
    platform::setDataDirectory("/nonexistent-data");

    setStateWriter([] { return std::string("{\"level\":3}"); });
    // The folder "out" is not made here, so writing the first state file has to create it.
    load("1 state out/with.json\n2 state without.json\n");
    platform::runScriptFrame(1);
    // Taking the writer away between the frames shows that it is asked when the command runs, not
    // when the script is loaded.
    setStateWriter(nullptr);
    platform::runScriptFrame(2);

    // The data folder and the current folder are shared by the whole process, so both are put back
    // before the results are checked.
    platform::setDataDirectory("");
    fs::current_path(startFolder);
    auto contents = [&](const char* name) {
        // Goes through the scratch path because the current folder has already been changed back.
        // A missing file reads as an empty string and fails the comparison.
        std::ifstream in(scratch / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(contents("out/with.json"), "{\"level\":3}");
    EXPECT_EQ(contents("without.json"), "{}");
    fs::remove_all(scratch);
}

}  // namespace
