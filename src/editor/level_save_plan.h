#pragma once
// What a save of the edited level under a name does with the two files of
// that name (the level and its solution, level_store.h), decided from what
// stands in their places before anything is written. Nothing here touches a
// file: level_save.h gathers the facts and carries the plan out.

// What stands in one file's place.
enum class FoundFile {
    Missing,
    Readable,
    Unreadable,     // there, but not a regular file, unreadable or over its size
    WriteProtected  // readable, but its mode allows no writing: the player keeps it so
};

// What becomes of the solution file.
enum class SolutionStep {
    Write,   // the level's kept solution
    Remove,  // the old one: it was made for another level
    Keep     // nothing there, or a file the editor could not read, left as it is
};

struct SaveFacts {
    bool loaderOpens = true;     // the game's loader takes the text to be written
    bool ownName = false;        // the name the level was opened or last saved under
    bool replaceAgreed = false;  // the player said Yes to replacing the level of that name
    bool hasSolution = false;
    FoundFile map = FoundFile::Missing;
    FoundFile solution = FoundFile::Missing;
};

struct SavePlan {
    enum class Step {
        Write,
        AskReplace,       // another level has the name: the player is asked first
        RefuseTooBig,     // the game would not open what would be written
        RefuseLevelFile,  // the level file there may not be replaced
        RefuseSolutionFile
    };
    Step step = Step::Write;
    SolutionStep solution = SolutionStep::Keep;
};

SavePlan planLevelSave(const SaveFacts& facts);
