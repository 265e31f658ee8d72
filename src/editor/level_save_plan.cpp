#include "editor/level_save_plan.h"

namespace {

bool mayReplace(FoundFile found) {
    return found == FoundFile::Missing || found == FoundFile::Readable;
}

// A solution the editor could not read may still be the right one (it was
// never shown, so never dropped): with none to write in its place it stays.
// One the player protected is not removed either, so that save is refused.
bool solutionStands(const SaveFacts& facts, SolutionStep& step) {
    if (facts.hasSolution) {
        step = SolutionStep::Write;
        return mayReplace(facts.solution);
    }
    switch (facts.solution) {
        case FoundFile::Readable:
            step = SolutionStep::Remove;
            return true;
        case FoundFile::WriteProtected:
            return false;
        default:
            step = SolutionStep::Keep;
            return true;
    }
}

}  // namespace

// Refusals come before the question: there is no point asking to replace
// what will not be replaced.
SavePlan planLevelSave(const SaveFacts& facts) {
    SavePlan plan;
    if (!facts.loaderOpens) {
        plan.step = SavePlan::Step::RefuseTooBig;
    } else if (!mayReplace(facts.map)) {
        plan.step = SavePlan::Step::RefuseLevelFile;
    } else if (!solutionStands(facts, plan.solution)) {
        plan.step = SavePlan::Step::RefuseSolutionFile;
    } else if (!facts.ownName && !facts.replaceAgreed &&
               (facts.map != FoundFile::Missing || facts.solution != FoundFile::Missing)) {
        plan.step = SavePlan::Step::AskReplace;
    }
    return plan;
}
