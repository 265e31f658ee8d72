// The data model of a song written in our notation (see content/audio/music/README.md):
// instrument tracks, named sections of notes, and the order in which sections are played.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zaudio {

constexpr int kTicksPerQuarter = 480;

struct SongTrack {
    std::string name;
    bool drums = false;   // drum tracks go to MIDI channel 10 and read drum names
    int program = 0;      // General MIDI program 0-127 (for drums: the kit, 0 standard, 40 brush...)
    int volume = 100;     // controller 7
    int pan = 64;         // controller 10, 0 left .. 127 right
    int reverb = 40;      // controller 91
    int chorus = 0;       // controller 93
    int velocity = 90;    // default velocity of its notes
    int channel = 0;      // assigned by the parser
};

struct NoteEvent {
    int tick = 0;       // from the start of the section
    int duration = 0;
    int note = 60;
    int velocity = 90;
};

struct ProgramEvent {
    int tick = 0;
    int program = 0;
};

struct SectionTrack {
    std::vector<NoteEvent> notes;
    std::vector<ProgramEvent> programChanges;
    int lengthTicks = 0;
};

struct Section {
    std::string name;
    int sourceLine = 0;
    std::optional<double> tempo;       // a tempo change at the start of the section
    std::vector<SectionTrack> tracks;  // indexed like Song::tracks
    int lengthTicks = 0;
};

struct PlayItem {
    int section = 0;
    int transpose = 0;  // semitones, not applied to drum tracks
    int times = 1;
};

struct Song {
    std::string title;
    double tempo = 120.0;  // quarter notes per minute
    int beatsPerBar = 4;
    int beatUnit = 4;
    int humanize = 0;      // random velocity spread (+/-), so repeated notes do not sound mechanical
    std::vector<SongTrack> tracks;
    std::vector<Section> sections;
    std::vector<PlayItem> playOrder;

    int barTicks() const { return beatsPerBar * kTicksPerQuarter * 4 / beatUnit; }
};

// Throws ParseError with "file:line: message" on any mistake.
Song parseSongFile(const std::string& path);

// Total playing time in seconds, following tempo changes.
double songDurationSeconds(const Song& song);

}  // namespace zaudio
