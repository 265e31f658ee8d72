/*
 * Turns a level's solution script into the list of placements a demonstration plays.
 * loadDemoSolution picks the path, reads the file within a size limit, parses it and reduces the
 * commands to placements. Each failure is logged and gives an empty list, so callers need only
 * test for that.
 */
#include "app/demo_solution.h"

#include <map>
#include <utility>

#include "level/custom_level.h"
#include "level/level_limits.h"
#include "platform/file.h"
#include "shell/game_state.h"

std::vector<DemoPlacement> demoPlacements(const std::vector<platform::ScriptCommand>& commands) {
    std::vector<DemoPlacement> placements;
    // What the solution last put on each cell, to tell a move from a re-placement.
    std::map<std::pair<int, int>, int> lastCode;
    for (const platform::ScriptCommand& command : commands) {
        if (command.verb != "place" || command.args.size() != 4) continue;
        DemoPlacement placement;
        placement.frame = command.frame;
        placement.x = std::stoi(command.args[0]);
        placement.y = std::stoi(command.args[1]);
        placement.code = std::stoi(command.args[2]);
        placement.ms = std::stoi(command.args[3]);
        const auto cell = std::make_pair(placement.x, placement.y);
        const auto last = lastCode.find(cell);
        const bool permanent = placement.ms <= 0;
        // Only the hand is affected: a hidden placement stays in the list. With ms 0, codes 3, 3
        // on one cell hide the second; codes 3, 5, 3 show all three, since the last code differs
        // each time. A placement with ms above 0 is always shown.
        placement.shown = !(permanent && last != lastCode.end() && last->second == placement.code);
        lastCode[cell] = placement.code;
        placements.push_back(placement);
    }
    return placements;
}

std::string demoSolutionPath(int level, int mode,
                             const std::function<bool(const std::string&)>& exists) {
    // A custom level keeps one solution beside its map, for every mode.
    if (customLevelActive()) return customScriptPath();
    const std::string number = std::to_string(level);
    if (mode == gameModeGentle) {
        const std::string gentle = "solutions/" + number + ".mode0.script";
        // For level 12 this tries solutions/12.mode0.script, then falls back to
        // solutions/12.script, which is returned without asking whether it exists; the read in
        // loadDemoSolution finds that out.
        if (exists(gentle)) return gentle;
    }
    return "solutions/" + number + ".script";
}

std::vector<DemoPlacement> loadDemoSolution(int level, int mode) {
    const std::string path =
        demoSolutionPath(level, mode, [](const std::string& p) { return platform::fileExists(p); });
    std::string text;
    const platform::ReadCheck read =
        platform::readWholeFileChecked(path, maxSolutionFileBytes, text);
    // A missing file is logged without a reason; other read failures add theirs.
    if (!read.ok()) {
        logLine("No demonstration: cannot read " + path +
                (read.missing() ? std::string() : " (" + read.reason + ")"));
        return {};
    }
    // parseScript already checked every number of a place line.
    const platform::ScriptParse parsed = platform::parseScript(text);
    // One parse error drops the whole script, so no partial solution is played.
    if (!parsed.ok) {
        logLine("No demonstration: " + path + " " + parsed.error);
        return {};
    }
    std::vector<DemoPlacement> placements = demoPlacements(parsed.commands);
    if (placements.empty()) logLine("No demonstration: " + path + " places nothing");
    return placements;
}
