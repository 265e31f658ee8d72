#include "screens/language.h"

#include <vector>

#include "platform/file.h"
#include "screens/text_lines.h"
#include "shell/game_config.h"
#include "shell/game_log.h"

namespace {

void copyLines(const std::vector<std::string>& lines,
               std::array<std::string, languageLineCount>& texts) {
    for (std::size_t i = 0; i < lines.size() && i < texts.size(); ++i) texts[i] = lines[i];
}

// Texts a player may have edited: what could not be used is logged, the
// rest is taken.
std::optional<std::vector<std::string>> readTextsLogged(const std::string& path) {
    bool cutShort = false;
    auto lines = readTextLines(path, {}, &cutShort);
    if (!lines) return lines;
    if (lines->empty()) logLine("Text file without lines: " + path);
    if (cutShort) logLine("Text file too long, partly read: " + path);
    return lines;
}

}  // namespace

void loadLanguage(const std::string& name) {
    std::string fileName = name.empty() ? "english" : name;
    // The name comes from game.cfg or a profile and is read under game/.
    if (!platform::isPlainFileName(fileName)) {
        logLine("Language refused, not a plain file name");
        return;
    }
    if (fileName.find(".lang") == std::string::npos) fileName += ".lang";
    const auto lines = readTextsLogged("game/" + fileName);
    if (!lines) return;
    copyLines(*lines, langText);
    // Everything before the last ".lang", so "english.lang" and a name
    // carrying another extension after it both give the plain name.
    langName = fileName.substr(0, fileName.rfind(".lang"));
    const auto hints = readTextsLogged("game/" + langName + ".help.txt");
    if (hints) copyLines(*hints, helpText);
}

void resetLanguage() { clearLanguageTexts(); }
