#pragma once
// Choosing the language of the texts.

// Lets the player pick one of the installed languages and loads it; the
// language in use is marked. With offerBack a last row leaves without a
// change. True when a language was chosen.
bool runLanguageScreen(bool offerBack = false);
