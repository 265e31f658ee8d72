#pragma once
// The lists the title's rows open: the editor's (a new level, the player's
// own, a copy of a shipped one) and "My levels" (play one, or watch its
// kept solution).
#include <string>

// Opens the chosen level in the editor session; false when the player went
// back to the title.
bool runEditorOpenList();

struct CustomLevelChoice {
    enum class Action { Back, Play, ShowMe };
    Action action = Action::Back;
    std::string name;
};
// Comes back on the page the player last chose a level from.
CustomLevelChoice runCustomLevelsList();

void resetLevelLists();
