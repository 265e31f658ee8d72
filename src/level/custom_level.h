#pragma once
// A level played from outside the numbered levels: a player's own level from
// the user folder, or the one the editor is testing. While one is set, the
// loader reads its text in place of "maps/" + n + ".map" (every reload of a
// failed or demonstrated level included), and "Show me" plays its solution.
#include <string>

// shownPath names the level in messages and the log ("user/levels/a.map");
// scriptPath is its solution, "" when it has none; name is the level's name
// as the player gave it ("a"), "" for a level not yet named.
void setCustomLevel(const std::string& shownPath, std::string mapText,
                    const std::string& scriptPath, const std::string& name);
void clearCustomLevel();
bool customLevelActive();
const std::string& customLevelPath();
const std::string& customLevelText();
const std::string& customScriptPath();
const std::string& customLevelName();

void resetCustomLevel();
