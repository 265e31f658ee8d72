// songmidi: converts a song written in our notation into a Standard MIDI File.
//   songmidi SONG.song OUT.mid
#include "midi_file_writer.h"
#include "song_model.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: songmidi SONG.song OUT.mid\n");
        return 2;
    }
    try {
        const zaudio::Song song = zaudio::parseSongFile(argv[1]);
        zaudio::writeMidiFile(argv[2], song);
        std::printf("%s: %s, %.1f s\n", argv[2], song.title.c_str(), zaudio::songDurationSeconds(song));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "songmidi: %s\n", error.what());
        return 1;
    }
}
