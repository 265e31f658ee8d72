/*
 * Turns the command line into a LaunchOptions record and starts and stops the platform from it.
 * parseLaunchOptions() touches no shared state; startPlatform() keeps the record in activeOptions,
 * which the accessors at the end read. It then sets up the clock, script, frame figures, folders,
 * stop signals and audio, in that order. Only the script can make it return false, and that
 * happens before the folders are chosen or audio is started.
 */
#include "platform/launch.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "platform/audio_device.h"
#include "platform/background_jobs.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/frame_stats.h"
#include "platform/game_folders.h"
#include "platform/script.h"
#include "platform/stop_requests.h"

namespace platform {

namespace {

// Default-constructed until startPlatform() copies the run's options in, so the accessors give the
// defaults before that.
LaunchOptions activeOptions;

// The cast to unsigned char matters: toupper() is undefined for a negative char, which a byte
// above 127 can be.
std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The whole text must be the number: "12x" stops at the x and fails, as do an empty text, a
// leading space or plus sign, and a value too large for long long. A number outside low..high also
// returns false but has already been written to out, so out counts only after true.
bool parseNumber(const std::string& text, long long low, long long high, long long& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [next, error] = std::from_chars(begin, end, out);
    return error == std::errc() && next == end && out >= low && out <= high;
}

// A throw-away folder for runs that must not touch the player's files.
std::string makeScratchUserFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) base = "/tmp";
    // mkdtemp() replaces the six X's in place and creates the folder for this user alone, so the
    // pattern has to be a writable string and holds the final name afterwards.
    std::string pattern = (base / "zorvinks-user-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return "";
    return pattern;
}

// The installed data and the home folder are looked up only when neither --data nor a maps folder
// in the start folder settles the matter; otherwise those facts keep their defaults.
FolderFacts gatherFolderFacts(const LaunchOptions& options) {
    FolderFacts facts;
    facts.dataOption = options.dataDir;
    std::error_code error;
    // With an error code given, a folder that cannot be examined counts as having no maps instead
    // of throwing.
    facts.startFolderHasMaps = std::filesystem::is_directory("maps", error);
    if (facts.dataOption.empty() && !facts.startFolderHasMaps) {
        facts.installedData = findInstalledData();
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        if (dataHome != nullptr) facts.xdgDataHome = dataHome;
        facts.home = findHomeFolder();
    }
    return facts;
}

// Sets the two folders every game path goes through.
void chooseFolders(const LaunchOptions& options) {
    const FolderChoice choice = chooseGameFolders(gatherFolderFacts(options));
    setDataDirectory(choice.data);
    std::string user = choice.user;
    // A run straight into a level keeps no player files; nor can an
    // installed game without a home to keep them in.
    const bool throwAway =
        (options.level > 0 && options.dataDir.empty()) || (choice.installed && user.empty());
    // "--level 3" alone gets a scratch folder, while "--level 3 --data x" keeps the chosen user
    // folder. A failure to make an installed game's folder is reported but does not stop the
    // start.
    if (throwAway) user = makeScratchUserFolder();
    if (choice.installed && !throwAway && !makeUserFolder(user))
        printLine("Cannot make the folder " + user + " for the player's files");
    setUserDirectory(user);
}

}  // namespace

LaunchParse parseLaunchOptions(const std::vector<std::string>& args) {
    LaunchParse result;
    LaunchOptions& options = result.options;
    // Returns a copy of the result, with the options read before the mistake still filled in.
    auto fail = [&](const std::string& message) {
        result.ok = false;
        result.error = message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option and moves i past it, so the loop does not read it as
        // an option too. Whatever comes next is taken: "--script --headless" names a file called
        // "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        // Matched in any case and without dashes, unlike the options below, which must be spelled
        // exactly. Each repeat counts, so "debug DEBUG" raises debugCount by two.
        if (upperCase(arg) == "DEBUG") {
            options.debug = true;
            ++options.debugCount;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-draw") {
            options.headless = true;
            options.noDraw = true;
        } else if (arg == "--seed") {
            if (!value(text) || !parseNumber(text, 0, 4294967295LL, number))
                return fail("--seed needs a number from 0 to 4294967295");
            // Zero is a valid seed, so a separate flag tells "--seed 0" from no seed at all.
            options.seedGiven = true;
            options.seed = static_cast<std::uint32_t>(number);
        } else if (arg == "--step-ms") {
            if (!value(text) || !parseNumber(text, 1, 1000, number))
                return fail("--step-ms needs a number from 1 to 1000");
            options.stepMs = static_cast<int>(number);
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return fail("--script needs a file");
        } else if (arg == "--level") {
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

bool startPlatform(const LaunchOptions& options) {
    // Stored before any step that can fail, so the accessors describe this run even after a false
    // return.
    activeOptions = options;
    if (options.stepMs > 0) useSteppedClock(options.stepMs);

    if (!options.scriptPath.empty()) {
        std::string text;
        std::error_code error;
        const std::string script = std::filesystem::absolute(options.scriptPath, error).string();
        if (error || !readWholeFile(script, text)) {
            printLine("Cannot read script " + options.scriptPath);
            return false;
        }
        ScriptParse parsed = parseScript(text);
        if (!parsed.ok) {
            printLine("Script " + options.scriptPath + ": " + parsed.error);
            return false;
        }
        // Reached only when the whole script has parsed, so a script with a mistake sets no
        // commands at all.
        setScript(std::move(parsed.commands));
    }

    // The script and the frame figures are relative to where the game was
    // started; game data goes through the data and user folders.
    if (!options.frameStatsPath.empty()) {
        std::error_code error;
        startFrameStats(std::filesystem::absolute(options.frameStatsPath, error).string());
    }
    chooseFolders(options);
    // Before any part of SDL starts, so that SDL leaves the signals to us.
    catchStopSignals();
    holdLaterJobs();
    startAudio(options.headless);
    return true;
}

// Workers may still be decoding sounds for the device about to close.
void stopPlatform() {
    writeFrameStats();
    finishBackgroundWork();
    stopAudio();
}

// Refers to the shared record itself, so a reference kept across another startPlatform() call
// shows the new options.
const LaunchOptions& launchOptions() { return activeOptions; }
bool isHeadless() { return activeOptions.headless; }
bool drawingEnabled() { return !activeOptions.noDraw; }

}  // namespace platform
