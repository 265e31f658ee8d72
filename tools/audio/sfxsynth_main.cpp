// sfxsynth: renders one effect recipe to an Ogg Vorbis file.
//   sfxsynth RECIPE.sfx OUT.ogg
#include "audio_constants.h"
#include "loudness.h"
#include "ogg_vorbis_writer.h"
#include "sfx_recipe.h"
#include "sfx_renderer.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {
constexpr double kEffectTailThresholdDb = -48.0;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfxsynth RECIPE.sfx OUT.ogg\n");
        return 2;
    }
    try {
        const zaudio::SoundRecipe recipe = zaudio::parseRecipeFile(argv[1]);
        zaudio::AudioBuffer sound = zaudio::renderRecipe(recipe);
        const zaudio::NormaliseResult level = zaudio::normalise(sound, recipe.loudnessDb, zaudio::kPeakCeilingDb);
        // Echo tails fade for long after they stop mattering; cut them where they are inaudible in a
        // game mix. A recipe with a fixed length keeps it (the alarm relies on it to repeat in rhythm).
        if (recipe.lengthSeconds <= 0.0) zaudio::trimTrailingSilence(sound, kEffectTailThresholdDb, 0.01);
        zaudio::fadeIn(sound, 0.001);
        zaudio::fadeOut(sound, 0.01);
        zaudio::writeOggVorbisFile(argv[2], sound, zaudio::kEffectVorbisQuality, recipe.title);
        std::printf("%s: %.3f s, loudness %.1f dB, peak %.1f dBFS%s\n", argv[2], sound.durationSeconds(),
                    level.loudnessDb, level.peakDb, level.peakLimited ? " (peak-limited)" : "");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sfxsynth: %s\n", error.what());
        return 1;
    }
}
