/*
 * Mixes a sound recipe into one buffer of float samples. Layers are first expanded into timed
 * copies, then each copy is synthesised sample by sample and added into a zeroed buffer, and last
 * an echo runs over the sum. The order matters: the buffer length may depend on the expanded start
 * times, and the echo reads the finished mix. One seeded generator supplies the randomness, so the
 * order in which values are drawn is part of the sound.
 */
#include "sfx_renderer.h"

#include "state_variable_filter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace zaudio {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One concrete placement of a layer after arp/repeat/scatter copies are expanded.
struct LayerInstance {
    // Points into the recipe's own layer list, so the recipe must outlive its instances.
    const LayerRecipe* layer = nullptr;
    double startSeconds = 0.0;
    double semitones = 0.0;
    double gain = 1.0;
    double pan = 0.0;
    std::uint32_t noiseSeed = 1;
};

std::vector<LayerInstance> expandLayers(const SoundRecipe& recipe) {
    // Shared by the whole recipe: adding a layer or changing a scatter count alters the random
    // values that later layers receive.
    std::mt19937 random(recipe.seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<LayerInstance> instances;
    for (const LayerRecipe& layer : recipe.layers) {
        // Decibels to linear amplitude: -20 dB gives 0.1 and 0 dB gives 1.
        const double baseGain = std::pow(10.0, layer.gainDb / 20.0);
        std::vector<LayerInstance> copies{{&layer, layer.startSeconds, 0.0, baseGain, layer.pan, 0}};
        if (!layer.arpeggioSemitones.empty()) {
            // The steps replace the plain copy, so the untransposed note sounds only if 0 is
            // listed. Steps 0, 4, 7 at 0.1 s start 0, 0.1 and 0.2 s after the layer does.
            copies.clear();
            for (std::size_t i = 0; i < layer.arpeggioSemitones.size(); ++i)
                copies.push_back({&layer, layer.startSeconds + static_cast<double>(i) * layer.arpeggioStepSeconds,
                                  layer.arpeggioSemitones[i], baseGain, layer.pan, 0});
        }
        if (layer.repeatCount > 1) {
            std::vector<LayerInstance> repeated;
            for (const LayerInstance& c : copies)
                for (int r = 0; r < layer.repeatCount; ++r) {
                    LayerInstance copy = c;
                    copy.startSeconds += r * layer.repeatSpacingSeconds;
                    // Decays geometrically from the unchanged first copy: a factor of 0.5 gives 1,
                    // 0.5, 0.25. Three arpeggio notes repeated four times make twelve copies.
                    copy.gain *= std::pow(layer.repeatGainFactor, r);
                    repeated.push_back(copy);
                }
            copies = std::move(repeated);
        }
        if (layer.scatterCount > 0) {
            std::vector<LayerInstance> scattered;
            for (const LayerInstance& c : copies)
                for (int s = 0; s < layer.scatterCount; ++s) {
                    // The originals are dropped, so even a scatter count of 1 moves the sound.
                    // Each random value is drawn in its own statement, which fixes the drawing
                    // order.
                    LayerInstance copy = c;
                    copy.startSeconds += unit(random) * layer.scatterSpanSeconds;
                    copy.semitones += (unit(random) * 2.0 - 1.0) * layer.scatterSemitones;
                    copy.gain *= 0.4 + 0.6 * unit(random);  // a crowd is never uniform
                    // The clamp keeps the pan angle in renderInstance between 0 and a quarter
                    // turn, where both gains stay non-negative.
                    copy.pan = std::clamp(layer.pan + (unit(random) * 2.0 - 1.0) * 0.8, -1.0, 1.0);
                    scattered.push_back(copy);
                }
            copies = std::move(scattered);
        }
        for (LayerInstance& c : copies) {
            // Setting the lowest bit rules out zero, a state xorshift can never leave: the noise
            // would freeze at -1. The draw is made for tonal layers too, so changing a waveform
            // does not shift later values.
            c.noiseSeed = static_cast<std::uint32_t>(random()) | 1u;
            instances.push_back(c);
        }
    }
    return instances;
}

// PolyBLEP softens the discontinuities of square and saw waves, removing most aliasing whistle.
double polyBlep(double phase, double increment) {
    if (increment <= 0.0) return 0.0;
    // Just after the jump the correction climbs from -1 to 0; halfway, at t = 0.5, it is -0.25.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    // Just before the jump t runs from -1 to 0 and the correction rises from 0 to 1. A saw
    // therefore meets its jump at 0 from both sides.
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Waveform waveform, double phase, double increment, std::uint32_t& noiseState) {
    switch (waveform) {
        case Waveform::Sine: return std::sin(kTwoPi * phase);
        // Starts at -1, peaks at +1 in mid-cycle and has corners but no jumps, so it takes no
        // correction.
        case Waveform::Triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Waveform::Saw: return 2.0 * phase - 1.0 - polyBlep(phase, increment);
        case Waveform::Square: {
            double value = phase < 0.5 ? 1.0 : -1.0;
            // The wave rises at phase 0 and falls at 0.5, hence one correction added and one,
            // shifted by half a cycle, subtracted.
            value += polyBlep(phase, increment);
            value -= polyBlep(std::fmod(phase + 0.5, 1.0), increment);
            return value;
        }
        case Waveform::Noise: {
            noiseState ^= noiseState << 13;  // xorshift32: cheap, repeatable white noise
            noiseState ^= noiseState >> 17;
            noiseState ^= noiseState << 5;
            return static_cast<double>(noiseState) / 2147483648.0 - 1.0;
        }
    }
    return 0.0;
}

StateVariableFilter::Output filterOutput(FilterKind kind) {
    switch (kind) {
        case FilterKind::LowPass: return StateVariableFilter::Output::LowPass;
        case FilterKind::HighPass: return StateVariableFilter::Output::HighPass;
        case FilterKind::BandPass: return StateVariableFilter::Output::BandPass;
    }
    return StateVariableFilter::Output::LowPass;
}

// Adds to what the buffer already holds, so overlapping instances mix. Oscillator phases, noise
// state and filters are local, which keeps copies of one layer independent.
void renderInstance(const LayerInstance& instance, int sampleRate, AudioBuffer& out) {
    const LayerRecipe& layer = *instance.layer;
    const double rate = sampleRate;
    const auto firstFrame = static_cast<std::size_t>(instance.startSeconds * rate);
    const auto frames = static_cast<std::size_t>(layer.amplitude.endTime() * rate);
    const double transpose = std::pow(2.0, instance.semitones / 12.0);
    const double panAngle = (instance.pan + 1.0) * std::numbers::pi / 4.0;  // equal-power pan
    // The factor of root two makes a centred sound exactly 1 on both sides; a hard-panned one gets
    // 1.414 on one side and 0 on the other.
    const double leftGain = out.channels == 2 ? std::cos(panAngle) * std::numbers::sqrt2 : 1.0;
    const double rightGain = std::sin(panAngle) * std::numbers::sqrt2;
    // Scales the tanh curve so that a full-scale input of 1 still comes out as 1 at any drive.
    const double driveNorm = layer.drive > 0.0 ? 1.0 / std::tanh(1.0 + layer.drive) : 1.0;

    std::vector<StateVariableFilter> filters(layer.filters.size());
    std::uint32_t noiseState = instance.noiseSeed;
    double phase = 0.0, modulatorPhase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t frame = firstFrame + i;
        // A fixed recipe length can be shorter than its layers; whatever runs past the end is cut.
        if (frame >= out.frameCount()) break;
        const double t = static_cast<double>(i) / rate;
        double frequency = layer.pitchHz.valueAt(t) * transpose;
        if (layer.vibratoHz > 0.0)
            frequency *= std::pow(2.0, layer.vibratoSemitones * std::sin(kTwoPi * layer.vibratoHz * t) / 12.0);
        const double increment = frequency / rate;

        double phaseOffset = 0.0;
        if (layer.fmRatio > 0.0) {
            // The index is in radians, so dividing by two pi turns it into cycles, the unit of
            // phase.
            phaseOffset = layer.fmIndex.valueAt(t) * std::sin(kTwoPi * modulatorPhase) / kTwoPi;
            modulatorPhase = std::fmod(modulatorPhase + increment * layer.fmRatio, 1.0);
        }
        double sample = oscillator(layer.waveform, std::fmod(phase + phaseOffset + 1.0, 1.0), increment, noiseState);
        // Phase is accumulated rather than computed from t, so a gliding pitch bends without
        // clicks.
        phase = std::fmod(phase + increment, 1.0);

        // Filters run in series, and their cutoffs are transposed with the note so that its timbre
        // follows the pitch.
        for (std::size_t f = 0; f < filters.size(); ++f) {
            const FilterRecipe& settings = layer.filters[f];
            sample = filters[f].process(static_cast<float>(sample),
                                        settings.cutoffHz.valueAt(t) * transpose,
                                        settings.resonanceQ, rate, filterOutput(settings.kind));
        }
        // Distorting before the amplitude envelope keeps the drive character constant while the
        // sound fades.
        if (layer.drive > 0.0) sample = std::tanh(sample * (1.0 + layer.drive)) * driveNorm;

        double amplitude = layer.amplitude.valueAt(t) * instance.gain;
        if (layer.tremoloHz > 0.0)
            amplitude *= 1.0 - layer.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * layer.tremoloHz * t));
        sample *= amplitude;

        if (out.channels == 2) {
            out.samples[frame * 2] += static_cast<float>(sample * leftGain);
            out.samples[frame * 2 + 1] += static_cast<float>(sample * rightGain);
        } else {
            out.samples[frame] += static_cast<float>(sample);
        }
    }
}

// A feedback delay line over the whole mix: gives chimes and whooshes a sense of space.
void applyEcho(const SoundRecipe& recipe, AudioBuffer& buffer) {
    if (recipe.echoSeconds <= 0.0 || recipe.echoMix <= 0.0) return;
    const auto channels = static_cast<std::size_t>(buffer.channels);
    // Counted in whole frames before multiplying by channels, so an echo stays on its own side.
    const std::size_t delay = static_cast<std::size_t>(recipe.echoSeconds * buffer.sampleRate) * channels;
    if (delay == 0) return;
    std::vector<float> wet(buffer.samples.size(), 0.0f);
    // Ascending order matters: wet[i - delay] must already hold the earlier echo. With feedback
    // 0.5 an impulse yields 0.5, 0.25, 0.125, and the division below rescales that so the first
    // echo equals the mix level.
    for (std::size_t i = delay; i < buffer.samples.size(); ++i)
        wet[i] = static_cast<float>((buffer.samples[i - delay] + wet[i - delay]) * recipe.echoFeedback);
    for (std::size_t i = 0; i < buffer.samples.size(); ++i)
        buffer.samples[i] += static_cast<float>(wet[i] * recipe.echoMix / std::max(recipe.echoFeedback, 1e-3));
}

}  // namespace

AudioBuffer renderRecipe(const SoundRecipe& recipe) {
    const std::vector<LayerInstance> instances = expandLayers(recipe);
    double length = recipe.lengthSeconds;
    // Without a fixed length the buffer reaches the latest layer end plus four echo delays: 1.2 s
    // with a 0.25 s echo gives 2.2 s.
    if (length <= 0.0) {
        for (const LayerInstance& i : instances) length = std::max(length, i.startSeconds + i.layer->amplitude.endTime());
        if (recipe.echoMix > 0.0) length += recipe.echoSeconds * 4.0;
    }
    AudioBuffer buffer;
    buffer.sampleRate = recipe.sampleRate;
    buffer.channels = recipe.channels;
    buffer.samples.assign(static_cast<std::size_t>(length * recipe.sampleRate) * static_cast<std::size_t>(recipe.channels), 0.0f);
    for (const LayerInstance& instance : instances) renderInstance(instance, recipe.sampleRate, buffer);
    applyEcho(recipe, buffer);
    return buffer;
}

}  // namespace zaudio
