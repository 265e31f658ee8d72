// pcm2ogg: turns a rendered WAV (FluidSynth output) into a finished game Ogg Vorbis file:
// trailing silence trimmed, click-free ends, loudness normalised, peak kept under the ceiling.
//   pcm2ogg IN.wav OUT.ogg [--title TEXT] [--loudness DB] [--loop-of SONG.song]
// --loop-of cuts the file exactly at the end of the song's last bar (FluidSynth renders a few
// seconds of reverb beyond it), so a looping track restarts on the beat. Without it, trailing
// silence is trimmed, which suits the jingles.
#include "audio_constants.h"
#include "loudness.h"
#include "ogg_vorbis_writer.h"
#include "song_model.h"
#include "wav_reader.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pcm2ogg IN.wav OUT.ogg [--title TEXT] [--loudness DB] [--loop-of SONG.song]\n");
        return 2;
    }
    std::string title;
    double loudnessDb = zaudio::kMusicLoudnessDb;
    std::string loopSong;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--title" && i + 1 < argc) title = argv[++i];
        else if (option == "--loudness" && i + 1 < argc) loudnessDb = std::atof(argv[++i]);
        else if (option == "--loop-of" && i + 1 < argc) loopSong = argv[++i];
        else {
            std::fprintf(stderr, "pcm2ogg: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    try {
        zaudio::AudioBuffer sound = zaudio::readWavFile(argv[1]);
        if (!loopSong.empty()) {
            const double loopSeconds = zaudio::songDurationSeconds(zaudio::parseSongFile(loopSong));
            const auto frames = static_cast<std::size_t>(loopSeconds * sound.sampleRate + 0.5);
            sound.samples.resize(frames * static_cast<std::size_t>(sound.channels), 0.0f);
        } else {
            zaudio::trimTrailingSilence(sound, zaudio::kSilenceThresholdDb, 0.05);
        }
        zaudio::fadeIn(sound, 0.002);
        zaudio::fadeOut(sound, loopSong.empty() ? 0.15 : 0.03);
        const zaudio::NormaliseResult level = zaudio::normalise(sound, loudnessDb, zaudio::kPeakCeilingDb);
        zaudio::writeOggVorbisFile(argv[2], sound, zaudio::kMusicVorbisQuality, title);
        std::printf("%s: %.2f s, loudness %.1f dB, peak %.1f dBFS%s\n", argv[2], sound.durationSeconds(),
                    level.loudnessDb, level.peakDb, level.peakLimited ? " (peak-limited)" : "");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pcm2ogg: %s\n", error.what());
        return 1;
    }
}
