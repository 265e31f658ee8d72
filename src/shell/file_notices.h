#pragma once
// Problems with the player's files, said to the player as well as logged:
// a file that exists but cannot be read (left as it is), a save that failed
// (the game keeps what it has and tries again at the next save point), a
// user folder that cannot be written at all. The notices wait here until a
// screen can show them (screens/file_notice_boxes.h).
#include <string>
#include <vector>

#include "platform/file.h"

// Numbers of the texts that tell them, in every language file.
constexpr int textCannotRead = 75;
constexpr int textCannotLoadLevel = 76;
constexpr int textNotSaved = 77;
constexpr int textDiskFull = 78;
constexpr int textFolderReadOnly = 79;
constexpr int textCannotWrite = 80;
constexpr int textProgressNotSaved = 81;
constexpr int textAlreadyRunning = 82;

// The lines of one message box.
using NoticeLines = std::vector<std::string>;

// Logged at once (always, DEBUG or not); the player is told once per file
// until it can be read again.
void noteUnreadableFile(const std::string& path, const platform::ReadCheck& check);
// A file read again without a problem may be told about anew.
void noteFileReadable(const std::string& path);
// Whether a save may put a new file in place of `path`: only when there is
// none, or it can be read. A file that cannot be read is never written
// over (said once).
bool saveMayReplace(const std::string& path, std::int64_t maxBytes);
// A save of `path` failed: logged, and told unless the same problem of the
// same file was told already and no save of it has worked since.
void noteSaveFailed(const std::string& path, platform::WriteProblem problem);
void noteSaveWorked(const std::string& path);
// At start-up: the user folder takes no file. Said once; the saves that
// fail later for the same reason are not told again.
void noteUserFolderUnwritable(platform::WriteProblem problem,
                              const std::vector<std::string>& savedPaths);

// The notices not yet shown, oldest first; taking them empties the queue.
std::vector<NoticeLines> takeFileNotices();
// The player's words for why a save failed.
std::string saveProblemText(platform::WriteProblem problem);

void resetFileNotices();
