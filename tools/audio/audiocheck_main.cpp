// audiocheck: decodes every sound listed in the manifest from a folder and checks that it exists,
// is valid Ogg Vorbis at 44.1 kHz, has the length its kind allows, is audible, and never reaches
// full scale. Prints one line per file and exits 1 if any check fails.
//   audiocheck MANIFEST DIR
#include "audio_constants.h"
#include "audio_manifest.h"
#include "loudness.h"
#include "ogg_vorbis_reader.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

struct LengthRule {
    double minSeconds;
    double maxSeconds;  // exclusive
};

// Music loops and must last; jingles play once on a result screen that closes after 6-10 s;
// effects share ten slots and must free them quickly.
LengthRule lengthRuleFor(zaudio::SoundKind kind) {
    switch (kind) {
        case zaudio::SoundKind::Music: return {60.0, 300.0};
        case zaudio::SoundKind::Jingle: return {1.5, 8.0};
        case zaudio::SoundKind::Effect: return {0.02, 3.0};
    }
    return {0.0, 0.0};
}

constexpr double kFullScaleLimitDb = -0.1;  // a decoded peak at or above this counts as reaching full scale
constexpr double kInaudibleDb = -40.0;      // a peak below this means the file is practically silent

std::vector<std::string> checkOne(const zaudio::ManifestEntry& entry, const std::string& path) {
    std::vector<std::string> problems;
    zaudio::AudioBuffer sound;
    try {
        sound = zaudio::readOggVorbisFile(path);
    } catch (const std::exception& error) {
        std::printf("%-8s %-16s  MISSING OR INVALID: %s\n", zaudio::kindName(entry.kind), entry.name.c_str(), error.what());
        return {"unreadable"};
    }
    const double seconds = sound.durationSeconds();
    const double peakDb = zaudio::linearToDb(zaudio::measurePeak(sound));
    const double loudnessDb = zaudio::measureLoudnessDb(sound);
    const LengthRule rule = lengthRuleFor(entry.kind);
    if (seconds < rule.minSeconds) problems.push_back("shorter than " + std::to_string(rule.minSeconds) + " s");
    if (seconds >= rule.maxSeconds) problems.push_back("not shorter than " + std::to_string(rule.maxSeconds) + " s");
    if (peakDb >= kFullScaleLimitDb) problems.push_back("peak reaches full scale");
    if (peakDb < kInaudibleDb) problems.push_back("practically silent");
    if (sound.sampleRate != zaudio::kSampleRate) problems.push_back("sample rate is not 44100 Hz");
    std::printf("%-8s %-16s %8.2f s  peak %6.2f dBFS  loudness %6.1f dB  %d ch  %s\n", zaudio::kindName(entry.kind),
                entry.name.c_str(), seconds, peakDb, loudnessDb, sound.channels, problems.empty() ? "ok" : "FAIL");
    for (const std::string& p : problems) std::printf("         -> %s\n", p.c_str());
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: audiocheck MANIFEST DIR\n");
        return 2;
    }
    try {
        const std::vector<zaudio::ManifestEntry> entries = zaudio::readManifest(argv[1]);
        int failures = 0;
        for (const zaudio::ManifestEntry& entry : entries)
            if (!checkOne(entry, std::string(argv[2]) + "/" + entry.name + ".ogg").empty()) ++failures;
        std::printf("%zu sounds checked, %d failed\n", entries.size(), failures);
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "audiocheck: %s\n", error.what());
        return 1;
    }
}
