#include "platform/start.h"

#include <cstdlib>
#include <filesystem>

#include "platform/audio_device.h"
#include "platform/background_jobs.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/folder_facts.h"
#include "platform/frame_stats.h"
#include "platform/script.h"
#include "platform/stop_requests.h"

namespace platform {

namespace {

PlatformOptions activeOptions;

// A throw-away folder for runs that must not touch the player's files.
std::string makeScratchUserFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "zorvinks-user-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return "";
    return pattern;
}

// Sets the two folders every game path goes through.
void setFolders(const PlatformOptions& options) {
    setDataDirectory(options.dataFolder);
    std::string user = options.userFolder;
    if (options.scratchUserFolder) user = makeScratchUserFolder();
    if (options.makeUserFolder && !makeUserFolder(user))
        printLine("Cannot make the folder " + user + " for the player's files");
    setUserDirectory(user);
}

}  // namespace

bool startPlatform(const PlatformOptions& options) {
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
        setScript(std::move(parsed.commands));
    }

    // The script and the frame figures are relative to where the game was
    // started; game data goes through the data and user folders.
    if (!options.frameStatsPath.empty()) {
        std::error_code error;
        startFrameStats(std::filesystem::absolute(options.frameStatsPath, error).string());
    }
    setFolders(options);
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

const PlatformOptions& platformOptions() { return activeOptions; }
bool isHeadless() { return activeOptions.headless; }
bool drawingEnabled() { return !activeOptions.noDraw; }

}  // namespace platform
