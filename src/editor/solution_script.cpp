#include "editor/solution_script.h"

#include <algorithm>

namespace {

// Scripts count 16 ms frames; the first frames belong to the level's start.
constexpr int scriptFrameMs = 16;
constexpr int firstPlacementFrame = 2;

}  // namespace

std::string writeSolutionScript(const std::vector<RecordedPlacement>& placements) {
    std::string text = "1 mouse 320 200\n";
    for (const RecordedPlacement& p : placements) {
        const int frame = std::max(firstPlacementFrame, p.ms / scriptFrameMs);
        text += std::to_string(frame) + " place " + std::to_string(p.x) + " " +
                std::to_string(p.y) + " " + std::to_string(p.code) + " " +
                std::to_string(p.duration) + "\n";
    }
    return text;
}
