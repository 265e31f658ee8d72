#pragma once
// The diagnostic log: a trace for the developer, written only when the game
// was started with DEBUG. Every line is appended by reopening the file, so
// the trace survives a crash up to its last line; every line is also echoed
// to standard output.
#include <string>

extern int logEnabled;       // 1 once startLog ran; until then logLine does nothing
extern std::string logPath;  // the log file

// "game/<day> <Mon> <year>_log.txt" for today.
std::string defaultLogPath();

// An empty name means the default name. Empties the file and writes the header.
void startLog(const std::string& name);
void logLine(const std::string& text);
// A problem with the player's or the game's files: logged whether or not
// DEBUG was given, to standard error when there is no log file.
void logProblem(const std::string& text);
// The closing lines, written by quitGame just before the program exits.
void endLog();

void resetLogState();
