/*
 * Measures the level of interleaved samples and reshapes buffers in place. normalise builds on the
 * two measurements: it derives one gain from loudness and peak and applies it to every sample.
 * Trimming and fading work on whole frames, so the channels stay aligned.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zaudio {

// The floor meets the curve, since 20 * log10(1e-6) is -120, and it keeps zero away from the
// logarithm.
double linearToDb(double linear) { return linear > 1e-6 ? 20.0 * std::log10(linear) : -120.0; }
double dbToLinear(double db) { return std::pow(10.0, db / 20.0); }

double measurePeak(const AudioBuffer& buffer) {
    double peak = 0.0;
    for (float s : buffer.samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

double measureLoudnessDb(const AudioBuffer& buffer) {
    // Counted in samples, not frames: 44100 Hz stereo gives 4410 * 2 = 8820. The minimum of 1
    // keeps the step above zero at very low rates.
    const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(buffer.sampleRate / 10)) *
                               static_cast<std::size_t>(buffer.channels);
    std::vector<double> powers;
    for (std::size_t start = 0; start < buffer.samples.size(); start += window) {
        const std::size_t end = std::min(buffer.samples.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) sum += static_cast<double>(buffer.samples[i]) * buffer.samples[i];
        // Dividing by the real length keeps a short last window from looking quieter than it is.
        powers.push_back(sum / static_cast<double>(end - start));
    }
    if (powers.empty()) return -120.0;
    const double loudest = *std::max_element(powers.begin(), powers.end());
    if (loudest <= 1e-12) return -120.0;
    const double gate = loudest * 0.01;  // -20 dB relative to the loudest window
    double sum = 0.0;
    int count = 0;
    for (double p : powers)
        if (p >= gate) { sum += p; ++count; }
    // The loudest window passes its own gate, so count is at least 1. These are powers, hence the
    // factor 10: a constant 0.5 has power 0.25, about -6 dB.
    return 10.0 * std::log10(sum / count);
}

NormaliseResult normalise(AudioBuffer& buffer, double targetLoudnessDb, double peakCeilingDb) {
    NormaliseResult result;
    const double loudness = measureLoudnessDb(buffer);
    const double peakDb = linearToDb(measurePeak(buffer));
    if (loudness <= -119.0) return result;  // silence stays silence
    result.gainDb = targetLoudnessDb - loudness;
    // With loudness -20, peak -3, target -14 and ceiling -1, the wanted +6 dB would put the peak
    // at +3. The gain becomes +2 dB instead and the loudness ends at -18.
    if (peakDb + result.gainDb > peakCeilingDb) {
        result.gainDb = peakCeilingDb - peakDb;
        result.peakLimited = true;
    }
    const float gain = static_cast<float>(dbToLinear(result.gainDb));
    for (float& s : buffer.samples) s *= gain;
    result.loudnessDb = loudness + result.gainDb;
    result.peakDb = peakDb + result.gainDb;
    return result;
}

void trimTrailingSilence(AudioBuffer& buffer, double thresholdDb, double keepSeconds) {
    const double threshold = dbToLinear(thresholdDb);
    const auto channels = static_cast<std::size_t>(buffer.channels);
    std::size_t lastAudible = 0;
    // Scans backwards and rounds up to a whole frame: in stereo, sample 7 lies in frame 3, so 4
    // frames count as audible. If nothing exceeds the threshold, only keepSeconds remains.
    for (std::size_t i = buffer.samples.size(); i-- > 0;) {
        if (std::fabs(buffer.samples[i]) > threshold) { lastAudible = i / channels + 1; break; }
    }
    const std::size_t keep = lastAudible + static_cast<std::size_t>(keepSeconds * buffer.sampleRate);
    if (keep < buffer.frameCount()) buffer.samples.resize(keep * channels);
}

void fadeIn(AudioBuffer& buffer, double seconds) {
    const std::size_t frames = std::min(buffer.frameCount(), static_cast<std::size_t>(seconds * buffer.sampleRate));
    const auto channels = static_cast<std::size_t>(buffer.channels);
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < channels; ++c)
            buffer.samples[f * channels + c] *= static_cast<float>(f) / static_cast<float>(frames);
}

// Mirrors fadeIn by counting from the end: k = 0 is the last frame and is scaled to exactly zero.
// A sound shorter than the fade is faded over its whole length.
void fadeOut(AudioBuffer& buffer, double seconds) {
    const std::size_t total = buffer.frameCount();
    const std::size_t frames = std::min(total, static_cast<std::size_t>(seconds * buffer.sampleRate));
    const auto channels = static_cast<std::size_t>(buffer.channels);
    for (std::size_t k = 0; k < frames; ++k) {
        const std::size_t f = total - 1 - k;
        for (std::size_t c = 0; c < channels; ++c)
            buffer.samples[f * channels + c] *= static_cast<float>(k) / static_cast<float>(frames);
    }
}

}  // namespace zaudio
