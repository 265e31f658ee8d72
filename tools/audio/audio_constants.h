// Levels every produced sound agrees on, so effects and music sit together at the game's
// default volumes without any one of them jumping out.
#pragma once

namespace zaudio {

constexpr double kPeakCeilingDb = -1.5;        // Vorbis overshoots a few tenths of a dB; decoded peaks stay near -1 dBFS
constexpr double kMusicLoudnessDb = -17.0;     // gated RMS of music tracks and jingles
constexpr double kSilenceThresholdDb = -66.0;  // quieter than this counts as silence when trimming
constexpr int kSampleRate = 44100;
constexpr float kMusicVorbisQuality = 0.4f;    // about 128 kbit/s stereo
constexpr float kEffectVorbisQuality = 0.5f;   // effects are tiny; spend bits on crisp transients

}  // namespace zaudio
