/*
 * Loads the texts of the current language into a map, once per language unless the map stayed
 * empty, and looks them up by key.
 */
#include "editor/editor_texts.h"

#include <map>

#include "screens/text_lines.h"
#include "shell/game_config.h"

namespace {

std::map<std::string, std::string> texts;
std::string textsLanguage;

}  // namespace

void loadEditorTexts() {
    if (textsLanguage == langName && !texts.empty()) return;
    texts.clear();
    textsLanguage = langName;
    TextLineLimits limits;
    limits.maxLines = 500;
    const auto lines = readTextLines("game/" + langName + ".editor", limits);
    if (!lines) return;
    for (const std::string& line : *lines) {
        // Splits at the first " = ", so a text may contain another.
        const std::size_t equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        texts[line.substr(0, equals)] = line.substr(equals + 3);
    }
}

// For a missing text the result refers to the caller's own key, which must outlive it.
const std::string& editorText(const std::string& key) {
    const auto found = texts.find(key);
    if (found == texts.end()) return key;
    return found->second;
}
