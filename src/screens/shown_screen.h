#pragma once
// Which loop the game is in, in one word ("title", "profile", "play", ...),
// for the state dump that scripted runs and their checks read.
#include <string>

// The innermost modal screen running, or the one gameState stands for.
std::string shownScreen();

// Whether a modal screen of that name is running, innermost or under others.
bool screenIsOpen(const std::string& name);

// Marks a modal screen for as long as the object lives.
class ShownScreen {
public:
    explicit ShownScreen(const char* name);
    ~ShownScreen();
    ShownScreen(const ShownScreen&) = delete;
    ShownScreen& operator=(const ShownScreen&) = delete;
};
