// Scientific pitch names ("C4" = middle C = MIDI 60, "F#3", "Bb5") shared by recipes and songs.
#pragma once

#include <optional>
#include <string>

namespace zaudio {

// Returns the MIDI note number, or nothing when the word is not a note name.
std::optional<int> parseNoteName(const std::string& word);

// Equal temperament with A4 = 440 Hz.
double midiNoteToHz(double note);

}  // namespace zaudio
