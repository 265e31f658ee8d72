/*
 * Names the showing screen from a stack that ShownScreen objects push to when made and pop from
 * when destroyed. The innermost name wins, and gameState answers when the stack is empty.
 */
#include "screens/shown_screen.h"

#include <vector>

#include "shell/game_state.h"

namespace {

// Modal screens nest (a message box over the profile screen over the title).
std::vector<const char*> openScreens;

std::string screenOfGameState() {
    switch (gameState) {
        case statePlay:
            return "play";
        case statePause:
            return "pause";
        case stateTitle:
            return "title";
        case stateEndOfGame:
            return "complete";
        default:
            return "none";
    }
}

}  // namespace

std::string shownScreen() { return openScreens.empty() ? screenOfGameState() : openScreens.back(); }

bool screenIsOpen(const std::string& name) {
    for (const char* open : openScreens) {
        if (name == open) return true;
    }
    return false;
}

// Only the pointer is kept, so the text must outlive the object, as a string literal does.
ShownScreen::ShownScreen(const char* name) { openScreens.push_back(name); }

ShownScreen::~ShownScreen() { openScreens.pop_back(); }
