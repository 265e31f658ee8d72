#pragma once
// Choosing the language of the texts.

// Lets the player pick one of the installed languages and loads it.
void runLanguageScreen();
