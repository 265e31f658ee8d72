#include "screens/tutorial_file.h"

#include "platform/file.h"
#include "screens/text_lines.h"
#include "screens/tutorial_pages.h"
#include "shell/game_log.h"

std::optional<std::vector<std::string>> readTutorialLines(const std::string& language) {
    // The language name comes from the player's files: it may only name a
    // file in the game folder, never a path.
    if (!platform::isPlainFileName(language)) {
        logLine("Tutorial refused, not a plain file name");
        return std::nullopt;
    }
    const std::string path = "game/tutorial." + language + ".txt";
    TextLineLimits limits;
    limits.maxLines = tutorialMaxLines;
    limits.maxLineBytes = tutorialMaxLineBytes;
    limits.maxBytes = tutorialMaxBytes;
    bool cutShort = false;
    auto lines = readTextLines(path, limits, &cutShort);
    if (!lines) {
        logLine("Tutorial not found: " + path);
    } else if (cutShort) {
        logLine("Tutorial too long, partly read: " + path);
    }
    return lines;
}
