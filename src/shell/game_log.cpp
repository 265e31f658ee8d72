#include "shell/game_log.h"

#include <memory>

#include "platform/console.h"
#include "platform/datetime.h"
#include "platform/file.h"
#include "shell/memory_figures.h"

int logEnabled = 0;
std::string logPath;

namespace {

void logMemoryFigures() {
    logLine("Free memory: GC COLLECT " + std::to_string(collectGarbage()));
    logLine("GCMemAlloced            " + std::to_string(allocatedBytes()));
}

// A log that cannot be opened is not worth stopping the game for: the line
// simply does not reach the file.
void appendToLogFile(const std::string& line) {
    std::unique_ptr<platform::File> file =
        platform::File::open(logPath, platform::FileMode::ReadWrite);
    if (!file) {
        platform::createEmptyFile(logPath);
        file = platform::File::open(logPath, platform::FileMode::ReadWrite);
    }
    if (!file) return;
    file->seek(file->size());
    file->writeLine(line);
    file->close();
}

}  // namespace

std::string defaultLogPath() {
    return "game/" + platform::formatLocalTime("%d %b %Y") + "_log.txt";
}

void startLog(const std::string& name) {
    logPath = name.empty() ? defaultLogPath() : name;
    // Opening for writing empties a log left by an earlier run of the same day.
    if (std::unique_ptr<platform::File> file =
            platform::File::open(logPath, platform::FileMode::Write)) {
        file->close();
    }
    logEnabled = 1;
    logLine("LOG FILE: " + platform::formatLocalTime("%d %b %Y") + " - " +
            platform::formatLocalTime("%H:%M:%S"));
    logLine(std::string(46, '-'));
    logMemoryFigures();
}

void logLine(const std::string& text) {
    if (logEnabled == 0) return;
    appendToLogFile(platform::formatLocalTime("%H:%M:%S") + " : " + text);
    platform::printLine(text);
}

void endLog() {
    if (logEnabled != 1) return;
    logMemoryFigures();
    logLine(std::string(31, '-'));
    logLine(platform::formatLocalTime("%H:%M:%S") + " End of Program");
    logLine(std::string(31, '-'));
}

void resetLogState() {
    logEnabled = 0;
    logPath.clear();
}
