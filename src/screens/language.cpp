#include "screens/language.h"

#include <vector>

#include "screens/text_lines.h"
#include "shell/game_config.h"

namespace {

void copyLines(const std::vector<std::string>& lines,
               std::array<std::string, languageLineCount>& texts) {
    for (std::size_t i = 0; i < lines.size() && i < texts.size(); ++i) texts[i] = lines[i];
}

}  // namespace

void loadLanguage(const std::string& name) {
    std::string fileName = name.empty() ? "english" : name;
    if (fileName.find(".lang") == std::string::npos) fileName += ".lang";
    const auto lines = readTextLines("game/" + fileName);
    if (!lines) return;
    copyLines(*lines, langText);
    // Everything before the last ".lang", so "english.lang" and a name
    // carrying another extension after it both give the plain name.
    langName = fileName.substr(0, fileName.rfind(".lang"));
    const auto hints = readTextLines("game/" + langName + ".help.txt");
    if (hints) copyLines(*hints, helpText);
}

void resetLanguage() {
    langText.fill("");
    helpText.fill("");
}
