#pragma once
// Saving the edited level under a name: the game must be able to open what
// is written, a level of another name is replaced only when the player said
// so, a file that cannot be read or that the player protected is never
// written over, and the level and its solution are saved as a pair. What
// went wrong is logged and queued for the file notices, and worded for the
// editor's help line.
#include <string>

#include "platform/file.h"

struct LevelSaveRequest {
    std::string name;
    std::string mapText;
    std::string solutionText;  // "" when the level has no kept solution
    bool ownName = false;      // the name the level was opened or last saved under
    bool replaceAgreed = false;
};

struct LevelSaveResult {
    enum class Outcome {
        Saved,
        AskReplace,  // nothing written: another level has the name
        TooBig,      // nothing written: the game would not open it
        Kept,        // nothing written: `path` cannot be read, or is protected
        Failed       // the old files stay: `path` could not be saved
    };
    Outcome outcome = Outcome::Saved;
    std::string path;
    platform::WriteProblem problem = platform::WriteProblem::None;
};

LevelSaveResult saveLevel(const LevelSaveRequest& request);
// The help line's words: "Saved as NAME", "Not saved: user/levels/a.map,
// disk full", "Cannot read this file: user/levels/a.script", ...
std::string levelSaveMessage(const LevelSaveResult& result, const std::string& name);
// Whether the game's loader takes a level file of this text.
bool loaderOpensLevel(const std::string& mapText);
