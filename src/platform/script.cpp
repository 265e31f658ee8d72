/*
 * Turns the text of a script into commands ordered by frame and plays them into the input layer as
 * frames pass. parseScript checks each line against the table of built-in verbs and the list of
 * added ones, so the code that runs a command converts its arguments again without reporting bad
 * ones. setScript hands the commands to the one runner object; runScriptFrame then lets go of what
 * has been held long enough before it runs what is due. Added verbs must be registered before a
 * script that uses them is parsed. The runner and the list of added verbs last as long as the
 * process.
 */
#include "platform/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/file.h"
#include "platform/image.h"
#include "platform/input.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// ---- Parsing ------------------------------------------------------------------

enum class ArgKind { None, Integers, Button, Key, PadButton, Path, Text, Signal };

// What a line must look like after its verb. argCount leaves out the optional frame count, so
// click has 1 but accepts both "click left" and "click left 5".
struct VerbRule {
    // For an added verb this points into the string held by addedVerbs(), so a rule must be used
    // up before that list changes.
    const char* verb;
    std::size_t argCount;
    ArgKind kind;
    bool optionalFrames = false;  // may end with a count of frames to hold
};

// Names are in lower case because parseLine lowers the word before looking it up. Each verb here
// needs its branch in runCommand; without one it would parse and then do nothing.
const VerbRule kVerbRules[] = {
    {"mouse", 2, ArgKind::Integers},    {"down", 1, ArgKind::Button},
    {"up", 1, ArgKind::Button},         {"click", 1, ArgKind::Button, true},
    {"tap", 1, ArgKind::Button},        {"key", 1, ArgKind::Key},
    {"hold", 1, ArgKind::Key},          {"release", 1, ArgKind::Key},
    {"type", 1, ArgKind::Text},         {"shot", 1, ArgKind::Path},
    {"quit", 0, ArgKind::None},         {"pad", 1, ArgKind::PadButton, true},
    {"padhold", 1, ArgKind::PadButton}, {"padrelease", 1, ArgKind::PadButton},
    {"stick", 2, ArgKind::Integers},    {"unplug", 0, ArgKind::None},
    {"close", 0, ArgKind::None},        {"signal", 1, ArgKind::Signal},
};

// Made on first use: the game adds its verbs before it reads a script.
std::vector<ScriptVerb>& addedVerbs() {
    static std::vector<ScriptVerb> verbs;
    return verbs;
}

// The pointer leads into the vector, so it holds only until the next addScriptVerbs, which may
// move the elements.
const ScriptVerb* findAddedVerb(const std::string& verb) {
    for (const ScriptVerb& added : addedVerbs()) {
        if (verb == added.verb) return &added;
    }
    return nullptr;
}

// A stick position is written as a percentage of a full push.
constexpr int kStickPercent = 100;
// With this as a full push, both directions reach the same size: 100 gives 32767 and -100 gives
// -32767.
constexpr int kStickFull = 32767;

// A real click holds the button for a few frames; a day's worth is plenty.
constexpr int kMaxHoldFrames = 60 * 60 * 24;

// Built-in verbs are looked up first, as in runCommand, so an added verb cannot replace one of
// them.
std::optional<VerbRule> findVerb(const std::string& verb) {
    for (const VerbRule& rule : kVerbRules) {
        if (verb == rule.verb) return rule;
    }
    if (const ScriptVerb* added = findAddedVerb(verb)) {
        const ArgKind kind = added->args == ScriptArgs::Path ? ArgKind::Path : ArgKind::Integers;
        return VerbRule{added->verb.c_str(), added->argCount, kind};
    }
    return std::nullopt;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The cast to unsigned char matters: tolower is undefined for the negative values a plain char can
// hold.
std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The stop signals a session sends (stop_requests.h), by the names kill
// takes, in any case.
int signalFromName(const std::string& name) {
    const std::string lower = lowerCase(name);
    if (lower == "term") return SIGTERM;
    if (lower == "int") return SIGINT;
    if (lower == "hup") return SIGHUP;
    // No signal has the number 0, so it can stand for an unknown name.
    return 0;
}

// The whole text must be one number: "12x" fails because reading stops before the end, and an
// empty text, a leading plus or an overflow fails too. A leading minus is accepted. After a
// failure `out` may still have changed, as "12x" leaves 12 in it.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && next == end;
}

bool isDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

int buttonFromName(const std::string& name) {
    std::string lower = lowerCase(name);
    if (lower == "left") return kMouseLeft;
    if (lower == "right") return kMouseRight;
    if (lower == "middle") return kMouseMiddle;
    return 0;
}

// The end index lets argumentsOf cut the text of `type` out of the original line, blanks included.
struct Word {
    std::string text;
    std::size_t end;  // index just past the word in its line
};

std::vector<Word> splitWords(const std::string& line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Trailing blanks leave start at the end of the line, and this test keeps them from adding
        // an empty word.
        if (i > start) words.push_back({line.substr(start, i - start), i});
    }
    return words;
}

// Empty when the frame is fine, else what is wrong with it.
std::string parseFrame(const std::string& text, int& frame) {
    // text comes from splitWords and so has at least one character. "-5" is called negative, while
    // "-x" falls through to the bad frame message.
    if (text[0] == '-' && isDigits(text.substr(1))) return "negative frame '" + text + "'";
    // isDigits refuses signs, which parseInt alone would let through; parseInt then refuses digits
    // too large for an int.
    if (!isDigits(text) || !parseInt(text, frame)) return "bad frame '" + text + "'";
    return "";
}

// Accepts 1 to 86400, digits only. Returns an empty string when the count is fine, as parseFrame
// does.
std::string checkHoldFrames(const std::string& text) {
    int frames = 0;
    if (!isDigits(text) || !parseInt(text, frames) || frames < 1 || frames > kMaxHoldFrames)
        return "bad frame count '" + text + "'";
    return "";
}

// Takes the arguments by value because it removes the frame count from its copy; the command keeps
// the count, and clickButton and pressPadButton read it as argument 1.
std::string checkArgs(const VerbRule& rule, std::vector<std::string> args) {
    std::string verb = rule.verb;
    // Only one argument too many is taken as a frame count. "click left 5" has its 5 checked and
    // removed, leaving "left" for the button test, whereas "click 5" is refused because 5 names no
    // button.
    if (rule.optionalFrames && args.size() == rule.argCount + 1) {
        std::string error = checkHoldFrames(args.back());
        if (!error.empty()) return error;
        args.pop_back();
    }
    if (args.size() != rule.argCount) {
        std::string counts = std::to_string(rule.argCount);
        if (rule.optionalFrames) counts += " or " + std::to_string(rule.argCount + 1);
        return "'" + verb + "' takes " + counts + " argument(s), got " +
               std::to_string(args.size());
    }
    // Paths and typed text have no test here, so for them only the number of arguments counts.
    for (const std::string& arg : args) {
        int unused = 0;
        if (rule.kind == ArgKind::Integers && !parseInt(arg, unused))
            return "'" + verb + "' argument '" + arg + "' is not an integer";
        if (rule.kind == ArgKind::Button && buttonFromName(arg) == 0)
            return "unknown mouse button '" + arg + "'";
        if (rule.kind == ArgKind::Key && keyFromName(arg) == Key::None)
            return "unknown key '" + arg + "'";
        // PadButton::Count is the answer for a name that fits no button, as Key::None is for keys.
        if (rule.kind == ArgKind::PadButton && padButtonFromName(arg) == PadButton::Count)
            return "unknown controller button '" + arg + "'";
        if (rule.kind == ArgKind::Signal && signalFromName(arg) == 0)
            return "unknown signal '" + arg + "' (TERM, INT or HUP)";
    }
    return "";
}

// `type` keeps everything after the single separator verbatim, spaces and
// all, so a script can type a name with a trailing blank.
std::vector<std::string> argumentsOf(const VerbRule& rule, const std::string& line,
                                     const std::vector<Word>& words) {
    if (rule.kind == ArgKind::Text) {
        // The end of the verb is the index of the separator. In "5 type  Bob" with two blanks it
        // is 6, so the text starts at 7 and is " Bob" with one blank.
        std::size_t start = words[1].end + 1;
        // Nothing after the separator gives no argument at all, which checkArgs then reports as a
        // wrong count.
        if (start >= line.size()) return {};
        return {line.substr(start)};
    }
    std::vector<std::string> args;
    for (std::size_t i = 2; i < words.size(); ++i) args.push_back(words[i].text);
    return args;
}

enum class LineKind { Skip, Command, Error };

// Strips carriage returns first, so that a file with Windows line ends does not pass them on into
// typed text or paths. `error` is set only for an Error result, and `command` is complete only for
// a Command result.
LineKind parseLine(std::string line, ScriptCommand& command, std::string& error) {
    while (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<Word> words = splitWords(line);
    // A # starts a comment only as the first character that is not blank; further along it is part
    // of an argument.
    if (words.empty() || words[0].text[0] == '#') return LineKind::Skip;

    error = parseFrame(words[0].text, command.frame);
    if (!error.empty()) return LineKind::Error;
    if (words.size() < 2) {
        error = "missing verb after frame " + words[0].text;
        return LineKind::Error;
    }
    // Kept in lower case, since runCommand compares it exactly.
    command.verb = lowerCase(words[1].text);
    const std::optional<VerbRule> rule = findVerb(command.verb);
    if (!rule) {
        error = "unknown verb '" + words[1].text + "'";
        return LineKind::Error;
    }
    command.args = argumentsOf(*rule, line, words);
    error = checkArgs(*rule, command.args);
    return error.empty() ? LineKind::Command : LineKind::Error;
}

// ---- Running ------------------------------------------------------------------

// A click or a key tap is released after its frames have passed (one unless
// the script says more), so the game sees the button held for those frames
// and counts exactly one hit.
struct PendingRelease {
    // Tells which of the next three fields counts; the other two hold fillers.
    enum class Kind { Mouse, Key, Pad } kind;
    int button;
    Key key;
    PadButton padButton;
    int framesLeft;
};

struct Runner {
    std::vector<ScriptCommand> commands;
    // Index of the first command not yet run. It works as a single mark because the commands are
    // sorted by frame.
    std::size_t next = 0;
    std::vector<PendingRelease> releases;
    std::function<void()> quitHandler;
};

Runner runner;

// A missing argument reads as 0, which scriptNumber passes on to the added verbs.
int intArg(const ScriptCommand& command, std::size_t index) {
    int value = 0;
    if (index < command.args.size()) parseInt(command.args[index], value);
    return value;
}

const std::string& textArg(const ScriptCommand& command) {
    // Static, so that the reference returned for a command without arguments stays valid.
    static const std::string empty;
    return command.args.empty() ? empty : command.args[0];
}

void reportFailure(const ScriptCommand& command, const std::string& what) {
    std::fprintf(stderr, "script line %d: %s\n", command.line, what.c_str());
}

void makeParentFolder(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    std::error_code error;
    // The error is dropped on purpose of flow: if the folder is missing afterwards, saving the
    // file fails and the caller reports that. A bare file name has no parent and needs no folder.
    if (!parent.empty()) fs::create_directories(parent, error);
}

void saveShot(const ScriptCommand& command) {
    const std::string& path = textArg(command);
    makeParentFolder(path);
    if (!savePixmapPng(grabBackBuffer(), path)) reportFailure(command, "cannot save " + path);
}

void quit() {
    // If the handler returns, the script carries on with the next command that is due.
    if (runner.quitHandler) {
        runner.quitHandler();
        return;
    }
    std::fflush(stdout);
    std::exit(0);
}

void pressButton(const ScriptCommand& command, bool down) {
    injectMouseButton(buttonFromName(textArg(command)), down);
}

void clickButton(const ScriptCommand& command) {
    int button = buttonFromName(textArg(command));
    // For "click left 3" run at frame 10, with one call of runScriptFrame per frame, the count
    // falls to 2 at 11, to 1 at 12 and to 0 at 13, where the button is released.
    int frames = command.args.size() > 1 ? intArg(command, 1) : 1;
    injectMouseButton(button, true);
    runner.releases.push_back(
        {PendingRelease::Kind::Mouse, button, Key::None, PadButton::Count, frames});
}

// Press and release before the game reads the input, as a touchpad tap or a
// remote desktop delivers them.
void tapButton(const ScriptCommand& command) {
    int button = buttonFromName(textArg(command));
    injectMouseButton(button, true);
    injectMouseButton(button, false);
}

// `key` presses and queues a release for the next frame, `hold` only presses, and `release` only
// lets go. A key held by `hold` therefore stays down until the script releases it.
void pressKey(const ScriptCommand& command, bool tap, bool down) {
    Key key = keyFromName(textArg(command));
    injectKey(key, down);
    if (tap) runner.releases.push_back({PendingRelease::Kind::Key, 0, key, PadButton::Count, 1});
}

// Works as clickButton does, for the controller. `padhold` queues no release and needs its own
// `padrelease`.
void pressPadButton(const ScriptCommand& command) {
    PadButton button = padButtonFromName(textArg(command));
    int frames = command.args.size() > 1 ? intArg(command, 1) : 1;
    injectPadButton(button, true);
    runner.releases.push_back({PendingRelease::Kind::Pad, 0, Key::None, button, frames});
}

int stickAxis(int percent) {
    // Multiplies before dividing, or integer division would turn every partial push into 0. 50
    // gives 1638350 / 100 = 16383, and 250 is first cut to 100. Clamping also keeps the product
    // well within an int.
    return std::clamp(percent, -kStickPercent, kStickPercent) * kStickFull / kStickPercent;
}

void runCommand(const ScriptCommand& command) {
    const std::string& verb = command.verb;
    if (verb == "mouse") {
        injectPointer(intArg(command, 0), intArg(command, 1));
    } else if (verb == "down" || verb == "up") {
        pressButton(command, verb == "down");
    } else if (verb == "click") {
        clickButton(command);
    } else if (verb == "tap") {
        tapButton(command);
    } else if (verb == "key" || verb == "hold" || verb == "release") {
        pressKey(command, verb == "key", verb != "release");
    } else if (verb == "pad") {
        pressPadButton(command);
    } else if (verb == "padhold" || verb == "padrelease") {
        injectPadButton(padButtonFromName(textArg(command)), verb == "padhold");
    } else if (verb == "stick") {
        injectPadStick(stickAxis(intArg(command, 0)), stickAxis(intArg(command, 1)));
    } else if (verb == "unplug") {
        injectPadRemoved();
    } else if (verb == "type") {
        injectText(textArg(command));
    } else if (verb == "shot") {
        saveShot(command);
    } else if (verb == "quit") {
        quit();
    } else if (verb == "close") {
        // As the window's close button sends it.
        injectCloseRequest();
    } else if (verb == "signal") {
        // To the process itself, through the same handler as one from outside.
        ::raise(signalFromName(textArg(command)));
    } else if (const ScriptVerb* added = findAddedVerb(verb)) {
        // A copy: the verb may add verbs while it runs.
        const std::function<void(const ScriptCommand&)> run = added->run;
        // Calling an empty function would throw, so an added verb without one does nothing.
        if (run) run(command);
    }
}

void releasePending() {
    std::vector<PendingRelease> stillHeld;
    for (PendingRelease& release : runner.releases) {
        // Counts down before testing, so a release queued with 1 frame goes out on the very next
        // call.
        if (--release.framesLeft > 0) {
            stillHeld.push_back(release);
        } else if (release.kind == PendingRelease::Kind::Key) {
            injectKey(release.key, false);
        } else if (release.kind == PendingRelease::Kind::Pad) {
            injectPadButton(release.padButton, false);
        } else {
            injectMouseButton(release.button, false);
        }
    }
    runner.releases.swap(stillHeld);
}

// Stable, so commands of one frame run in the order they were written.
void sortByFrame(std::vector<ScriptCommand>& commands) {
    std::stable_sort(
        commands.begin(), commands.end(),
        [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
}

}  // namespace

ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    std::size_t start = 0;
    // The comparison includes the end of the text, so a text ending in a newline gets one more
    // pass over an empty line, which is skipped. An empty text gives a good result with no
    // commands.
    for (int lineNumber = 1; start <= text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ScriptCommand command;
        command.line = lineNumber;
        std::string error;
        LineKind kind = parseLine(text.substr(start, end - start), command, error);
        if (kind == LineKind::Error) {
            result.ok = false;
            result.errorLine = lineNumber;
            result.error = "line " + std::to_string(lineNumber) + ": " + error;
            // One bad line refuses the whole script, so the caller never gets part of it.
            result.commands.clear();
            return result;
        }
        if (kind == LineKind::Command) result.commands.push_back(std::move(command));
        start = end + 1;
    }
    sortByFrame(result.commands);
    return result;
}

void setScript(std::vector<ScriptCommand> commands) {
    // Sorts again because the list need not come from parseScript, and runScriptFrame stops at the
    // first command that is not yet due.
    sortByFrame(commands);
    runner.commands = std::move(commands);
    runner.next = 0;
    runner.releases.clear();
}

void runScriptFrame(int frame) {
    // Releases go first. With clicks of the same button at frames 10 and 11, the first is let go
    // before the second presses; the other way round, the old release would end the new press at
    // once.
    releasePending();
    // Commands whose frame was passed over still run, late but in order. `next` moves on before
    // the command runs, so if a hook calls setScript, its reset to 0 stands and the loop goes on
    // with the new list.
    while (runner.next < runner.commands.size() && runner.commands[runner.next].frame <= frame) {
        // A copy: a hook may install a new script while this one runs.
        ScriptCommand command = runner.commands[runner.next++];
        runCommand(command);
    }
}

// Stays true after the last command while a button or key still waits for its release.
bool scriptActive() { return runner.next < runner.commands.size() || !runner.releases.empty(); }

void addScriptVerbs(const std::vector<ScriptVerb>& verbs) {
    std::vector<ScriptVerb>& added = addedVerbs();
    for (const ScriptVerb& verb : verbs) {
        // Replaces in place, so adding the same list twice does not make it grow; of two equal
        // names in one list, the later wins.
        auto same = std::find_if(added.begin(), added.end(),
                                 [&](const ScriptVerb& old) { return old.verb == verb.verb; });
        if (same != added.end()) {
            *same = verb;
        } else {
            added.push_back(verb);
        }
    }
}

int scriptNumber(const ScriptCommand& command, std::size_t index) { return intArg(command, index); }

// Script paths are relative to where the game was started, not to the data
// folder, so they are made absolute before the file layer sees them.
void writeScriptFile(const ScriptCommand& command, const std::string& text) {
    const std::string& path = textArg(command);
    makeParentFolder(path);
    std::error_code error;
    // On failure the path comes back empty with `error` set, so `error` is tested before anything
    // is written.
    std::string absolute = fs::absolute(path, error).string();
    if (error || !writeWholeFileAtomically(absolute, text))
        reportFailure(command, "cannot write " + path);
}

// An empty function brings back the plain exit in quit().
void setQuitHandler(std::function<void()> quit) { runner.quitHandler = std::move(quit); }

}  // namespace platform
