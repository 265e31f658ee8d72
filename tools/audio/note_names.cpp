/*
 * Converts note names to MIDI numbers and MIDI numbers to frequencies. Parsing reads a letter in
 * either case, any run of accidentals, an optional minus and one octave digit.
 */
#include "note_names.h"

#include <cctype>
#include <cmath>

namespace zaudio {

std::optional<int> parseNoteName(const std::string& word) {
    if (word.size() < 2) return std::nullopt;
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    std::size_t pos = 1;
    while (pos < word.size() && (word[pos] == '#' || word[pos] == 'b')) {
        semitone += word[pos] == '#' ? 1 : -1;
        ++pos;
    }
    bool negative = false;
    if (pos < word.size() && word[pos] == '-') { negative = true; ++pos; }
    // Exactly one digit must remain, so "C", "C10" and "C4x" are all rejected.
    if (pos + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[pos]))) return std::nullopt;
    const int octave = (word[pos] - '0') * (negative ? -1 : 1);
    // "Bb5" is 11 - 1 = 10 semitones in octave 5: 6 * 12 + 10 = 82. "Cb4" crosses the octave and
    // gives 59.
    const int note = (octave + 1) * 12 + semitone;
    if (note < 0 || note > 127) return std::nullopt;
    return note;
}

double midiNoteToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace zaudio
