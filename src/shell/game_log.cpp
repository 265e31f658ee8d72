#include "shell/game_log.h"

#include "platform/console.h"
#include "platform/datetime.h"
#include "platform/log_file.h"
#include "shell/memory_figures.h"

int logEnabled;
std::string logPath;

namespace {

void logMemoryFigures() {
    logLine("Free memory: GC COLLECT " + std::to_string(collectGarbage()));
    logLine("GCMemAlloced            " + std::to_string(allocatedBytes()));
}

// A log that cannot be opened is not worth stopping the game for: the line
// simply does not reach the file. A link in the log's place is refused
// (said once), so the log never writes anywhere but the game's folder.
void appendToLogFile(const std::string& line) {
    static bool refusalSaid = false;
    if (platform::appendLogLine(logPath, line + "\r\n") == platform::LogWrite::LinkRefused &&
        !refusalSaid) {
        refusalSaid = true;
        platform::printErrorLine("Log not written, a link stands in its place: " + logPath);
    }
}

}  // namespace

std::string defaultLogPath() {
    return "game/" + platform::formatLocalTime("%d %b %Y") + "_log.txt";
}

void startLog(const std::string& name) {
    logPath = name.empty() ? defaultLogPath() : name;
    // A log left by an earlier run of the same day starts again empty.
    if (platform::startLogFile(logPath) == platform::LogWrite::LinkRefused)
        platform::printErrorLine("Log not written, a link stands in its place: " + logPath);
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

void logProblem(const std::string& text) {
    if (logEnabled != 0) {
        logLine(text);
    } else {
        platform::printErrorLine(text);
    }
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
