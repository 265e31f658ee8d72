#pragma once
// Scripted runs: one command per line, "FRAME VERB ARGS...", run at that
// flip whatever loop is flipping. Used by tests, level makers and
// solution replays.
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

// Hooks the game provides for the verbs that need game state.
void setStateWriter(std::function<std::string()> writeJson);
void setPlaceHandler(std::function<void(int x, int y, int code, int ms)> place);
void setQuitHandler(std::function<void()> quit);

}  // namespace platform
