#include "editor/solution_script.h"

#include <algorithm>

namespace {

// Scripts count 16 ms frames; the first frames belong to the level's start.
constexpr int scriptFrameMs = 16;
constexpr int firstPlacementFrame = 2;

}  // namespace

std::string writeSolutionScript(std::vector<RecordedPlacement> placements) {
    // The demonstration makes its placements as their frames come, so the
    // file lists them in that order whatever order they were handed over in.
    std::stable_sort(
        placements.begin(), placements.end(),
        [](const RecordedPlacement& a, const RecordedPlacement& b) { return a.ms < b.ms; });
    std::string text = "1 mouse 320 200\n";
    for (const RecordedPlacement& p : placements) {
        const int frame = std::max(firstPlacementFrame, p.ms / scriptFrameMs);
        text += std::to_string(frame) + " place " + std::to_string(p.x) + " " +
                std::to_string(p.y) + " " + std::to_string(p.code) + " " +
                std::to_string(p.duration) + "\n";
    }
    return text;
}
