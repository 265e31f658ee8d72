// The data model of a sound-effect recipe: global settings plus layers of oscillators or noise,
// each shaped by breakpoint envelopes. See content/audio/sfx/README.md for the text format.
#pragma once

#include <string>
#include <vector>

namespace zaudio {

struct Breakpoint {
    double time = 0.0;   // seconds from the start of the layer
    double value = 0.0;
};

// A value that changes over time. Before the first point the first value holds, after the
// last point the last value holds. Exponential envelopes (pitch, cutoff) interpolate in the
// logarithmic domain, which is how the ear hears sweeps.
struct Envelope {
    std::vector<Breakpoint> points;
    bool exponential = false;

    double valueAt(double time) const;
    double endTime() const { return points.empty() ? 0.0 : points.back().time; }
};

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { LowPass, HighPass, BandPass };

struct FilterRecipe {
    FilterKind kind = FilterKind::LowPass;
    Envelope cutoffHz;
    double resonanceQ = 0.707;
};

struct LayerRecipe {
    int sourceLine = 0;
    Waveform waveform = Waveform::Sine;
    double startSeconds = 0.0;
    double gainDb = 0.0;
    double pan = 0.0;            // -1 left .. +1 right, stereo recipes only
    Envelope pitchHz;            // exponential
    Envelope amplitude;          // linear, 0..1; its last point ends the layer
    std::vector<FilterRecipe> filters;
    double fmRatio = 0.0;        // 0: no frequency modulation
    Envelope fmIndex;            // modulation index (radians of phase deviation)
    double vibratoHz = 0.0, vibratoSemitones = 0.0;
    double tremoloHz = 0.0, tremoloDepth = 0.0;
    double drive = 0.0;          // soft saturation amount, 0 = clean

    // Copies of the layer, made before rendering:
    double arpeggioStepSeconds = 0.0;       // arp: one copy per interval, each transposed
    std::vector<double> arpeggioSemitones;
    int repeatCount = 1;                    // repeat: copies at a fixed spacing, each quieter
    double repeatSpacingSeconds = 0.0;
    double repeatGainFactor = 1.0;
    int scatterCount = 0;                   // scatter: copies at random times (crowds, sparkles)
    double scatterSpanSeconds = 0.0;
    double scatterSemitones = 0.0;          // random detune range of scattered copies
};

struct SoundRecipe {
    std::string title;
    int sampleRate = 44100;
    int channels = 1;
    double lengthSeconds = 0.0;       // 0: as long as the layers (plus echo tail)
    double loudnessDb = -14.0;        // gated RMS target before the peak ceiling
    unsigned seed = 1;
    double echoSeconds = 0.0, echoFeedback = 0.0, echoMix = 0.0;
    std::vector<LayerRecipe> layers;
};

// Throws ParseError with "file:line: message" on any mistake.
SoundRecipe parseRecipeFile(const std::string& path);

}  // namespace zaudio
