#pragma once
// Loading the texts of a language (langText, helpText: the game state).
#include <string>

#include "shell/game_state.h"

// By file name ("english.lang") or plain name ("english"); "" means english.
// A language that cannot be opened changes nothing; one without a help file
// keeps the previous hints. Lines a file lacks keep their previous text, and
// lines after the hundredth are ignored.
void loadLanguage(const std::string& name);

// Every text back to "", as at program start.
void resetLanguage();
