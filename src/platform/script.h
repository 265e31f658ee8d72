#pragma once
// Scripted runs: one command per line, "FRAME VERB ARGS...", run at that
// flip whatever loop is flipping. Used by tests, level makers and
// solution replays.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ScriptCommand {
    int frame = 0;
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

struct ScriptParse {
    bool ok = true;
    int errorLine = 0;
    std::string error;  // "line N: ..."
    std::vector<ScriptCommand> commands;  // ordered by frame, then by line
};

ScriptParse parseScript(const std::string& text);

// Installs the commands to run; an empty list turns scripting off.
void setScript(std::vector<ScriptCommand> commands);
// Runs every command due at or before this flip. Called by flip().
void runScriptFrame(int frame);
bool scriptActive();

// The verbs the game adds for what only it knows (app/script_verbs.h).
// Their arguments are checked as a script is read, `argCount` whole
// numbers or one path; `run` runs the command at its frame. A script reads
// only the verbs added before it.
enum class ScriptArgs { Integers, Path };
struct ScriptVerb {
    std::string verb;  // in lower case
    std::size_t argCount = 0;
    ScriptArgs args = ScriptArgs::Integers;
    std::function<void(const ScriptCommand&)> run;
};
// Each verb takes the place of any added verb of its name.
void addScriptVerbs(const std::vector<ScriptVerb>& verbs);

// For an added verb's `run`: argument `index` as a number, 0 if none.
int scriptNumber(const ScriptCommand& command, std::size_t index);
// Writes `text` whole to the file the command names, relative to where the
// game was started (not to the data folder), making its folder; a failure
// is reported with the script's line.
void writeScriptFile(const ScriptCommand& command, const std::string& text);

// How the game ends when a script says "quit"; without one, the process
// exits at once.
void setQuitHandler(std::function<void()> quit);

}  // namespace platform
