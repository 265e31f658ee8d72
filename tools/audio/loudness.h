// Level measurement and the loudness/peak normalisation shared by every produced sound.
#pragma once

#include "audio_buffer.h"

namespace zaudio {

double linearToDb(double linear);
double dbToLinear(double db);

// Highest absolute sample value.
double measurePeak(const AudioBuffer& buffer);

// Gated RMS loudness in dBFS: the power mean of the 100 ms windows that lie within 20 dB of
// the loudest window. Short effects and long music are then compared on their audible part,
// not diluted by silence or quiet tails. Returns -120 for silence.
double measureLoudnessDb(const AudioBuffer& buffer);

struct NormaliseResult {
    double gainDb = 0.0;
    double loudnessDb = 0.0;  // after the gain
    double peakDb = 0.0;      // after the gain
    bool peakLimited = false; // the peak ceiling, not the loudness target, decided the gain
};

// Scales the buffer so its loudness reaches targetLoudnessDb, unless that would push the peak
// above peakCeilingDb, in which case the peak ceiling wins (quiet is better than clipped).
NormaliseResult normalise(AudioBuffer& buffer, double targetLoudnessDb, double peakCeilingDb);

// Drops the trailing frames quieter than thresholdDb, keeping `keepSeconds` of what follows the
// last audible frame so decays are not cut abruptly.
void trimTrailingSilence(AudioBuffer& buffer, double thresholdDb, double keepSeconds);

// Linear fades at either end, so no sound starts or stops with a click.
void fadeIn(AudioBuffer& buffer, double seconds);
void fadeOut(AudioBuffer& buffer, double seconds);

}  // namespace zaudio
