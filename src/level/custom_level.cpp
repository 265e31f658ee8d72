/*
 * Keeps one custom level in a single record that setCustomLevel overwrites whole. The string
 * getters return references into it, so a later set or clear changes what a caller still holds.
 */
#include "level/custom_level.h"

#include <utility>

namespace {

struct CustomLevel {
    bool active = false;
    std::string path;
    std::string text;
    std::string script;
    std::string name;
};

CustomLevel custom;

}  // namespace

void setCustomLevel(const std::string& shownPath, std::string mapText,
                    const std::string& scriptPath, const std::string& name) {
    custom.active = true;
    custom.path = shownPath;
    custom.text = std::move(mapText);
    custom.script = scriptPath;
    custom.name = name;
}

// Assigning a fresh record empties all four strings together with the flag.
void clearCustomLevel() { custom = CustomLevel{}; }
bool customLevelActive() { return custom.active; }
const std::string& customLevelPath() { return custom.path; }
const std::string& customLevelText() { return custom.text; }
const std::string& customScriptPath() { return custom.script; }
const std::string& customLevelName() { return custom.name; }
void resetCustomLevel() { clearCustomLevel(); }
