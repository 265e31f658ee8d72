// Topology-preserving-transform state-variable filter: stays stable while its cutoff is swept
// every sample, which the effect recipes do constantly.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zaudio {

class StateVariableFilter {
public:
    enum class Output { LowPass, HighPass, BandPass };

    float process(float input, double cutoffHz, double q, double sampleRate, Output output) {
        const double nyquistSafe = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
        const double g = std::tan(std::numbers::pi * nyquistSafe / sampleRate);
        const double k = 1.0 / std::max(q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double v3 = input - ic2_;
        const double v1 = a1 * ic1_ + g * a1 * v3;
        const double v2 = ic2_ + g * v1;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (output) {
            case Output::LowPass: return static_cast<float>(v2);
            case Output::BandPass: return static_cast<float>(v1 * k);  // unity gain at the centre
            case Output::HighPass: return static_cast<float>(input - k * v1 - v2);
        }
        return 0.0f;
    }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace zaudio
