/*
 * Turns the argument list into a LaunchOptions record, then starts the run from it. Parsing
 * touches no global state and stops at the first bad value; starting registers the script verbs,
 * hands over the seed, chooses folders and brings up the platform, in that order. The record must
 * come from a successful parse, since a failed one is left partly filled.
 */
#include "app/launch.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "app/game_folders.h"
#include "app/script_verbs.h"
#include "shell/random.h"

namespace {

std::string upperCase(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool parseNumber(const std::string& text, long long low, long long high, long long& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [next, error] = std::from_chars(begin, end, out);
    // The whole text must be the number: "12x" stops at the x and fails, as do an empty text, a
    // leading plus and a value too big for long long. A number outside low to high is still
    // written to out, so callers use it only on true.
    return error == std::errc() && next == end && out >= low && out <= high;
}

// The platform's part of the options, with the folders this run uses.
platform::PlatformOptions platformOptionsOf(const LaunchOptions& options) {
    platform::PlatformOptions start;
    start.debug = options.debug;
    start.headless = options.headless;
    start.noDraw = options.noDraw;
    start.stepMs = options.stepMs;
    start.scriptPath = options.scriptPath;
    start.frameStatsPath = options.frameStatsPath;
    const FolderChoice choice = chooseGameFolders(platform::gatherFolderFacts(options.dataDir));
    start.dataFolder = choice.data;
    start.userFolder = choice.user;
    // A run straight into a level keeps no player files; nor can an
    // installed game without a home to keep them in.
    start.scratchUserFolder =
        (options.level > 0 && options.dataDir.empty()) || (choice.installed && choice.user.empty());
    // An installed game started with a level and no data option gets the throw-away folder, so no
    // lasting user folder is created for it.
    start.makeUserFolder = choice.installed && !start.scratchUserFolder;
    return start;
}

}  // namespace

LaunchParse parseLaunchOptions(const std::vector<std::string>& args) {
    LaunchParse result;
    LaunchOptions& options = result.options;
    // Returns a copy of result, so a caller can report the error and leave the parse in one
    // statement.
    auto fail = [&](const std::string& message) {
        result.ok = false;
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i past the value it takes, so the loop does not read it again as an option. The
        // next argument is taken whatever it looks like, even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        if (upperCase(arg) == "DEBUG") {
            options.debug = true;
            ++options.debugCount;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-draw") {
            options.headless = true;
            options.noDraw = true;
        } else if (arg == "--seed") {
            // The upper bound is the largest 32-bit unsigned value, so the cast below loses
            // nothing. The value is fetched before it is parsed, and a missing one gives the same
            // message.
            if (!value(text) || !parseNumber(text, 0, 4294967295LL, number))
                return fail("--seed needs a number from 0 to 4294967295");
            options.seedGiven = true;
            options.seed = static_cast<std::uint32_t>(number);
        } else if (arg == "--step-ms") {
            if (!value(text) || !parseNumber(text, 1, 1000, number))
                return fail("--step-ms needs a number from 1 to 1000");
            options.stepMs = static_cast<int>(number);
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return fail("--script needs a file");
        } else if (arg == "--level") {
            // Zero is refused because in the options it means a normal start.
            if (!value(text) || !parseNumber(text, 1, 100000, number))
                return fail("--level needs a level number from 1");
            options.level = static_cast<int>(number);
        } else if (arg == "--mode") {
            if (!value(text) || !parseNumber(text, 0, 2, number))
                return fail("--mode needs a game mode from 0 to 2");
            options.gameMode = static_cast<int>(number);
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--test-scene") {
            options.testScene = true;
        } else if (arg == "--data") {
            if (!value(options.dataDir)) return fail("--data needs a folder");
        } else if (arg == "--frame-stats") {
            if (!value(options.frameStatsPath)) return fail("--frame-stats needs a file");
        }
        // Anything else is ignored, as it always was.
    }
    return result;
}

bool startWithOptions(const LaunchOptions& options) {
    // Before the script is read, which may use them.
    addGameScriptVerbs();
    // Zero is a valid seed, so an empty optional, not a zero, tells that none was given.
    shell::keepGivenSeed(options.seedGiven ? std::optional(options.seed) : std::nullopt);
    if (!platform::startPlatform(platformOptionsOf(options))) return false;
    // A run given a seed draws the same numbers from its very start.
    if (options.seedGiven) shell::seedRandom(options.seed);
    return true;
}
