#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace game::voice_testing {

// The test signal: a 440 Hz sine of amplitude 0.8.
inline std::vector<float> Tone(int frequency, double seconds, double hertz = 440.0, double amplitude = 0.8)
{
    std::vector<float> samples(std::size_t(seconds * frequency));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(amplitude * std::sin(2.0 * std::numbers::pi * hertz * double(i) / frequency));
    return samples;
}

inline float Peak(std::span<const float> samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

inline double Rms(std::span<const float> samples)
{
    double sum = 0.0;
    for (float s : samples)
        sum += double(s) * double(s);
    return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
}

// The pitch from the rising zero crossings between the first and the last one.
inline double PitchOf(std::span<const float> samples, int frequency)
{
    // Rising crossings with hysteresis: the signal must have gone below
    // -0.05 first, so that coding noise round zero counts no extra crossing.
    std::ptrdiff_t first = -1, last = -1;
    int crossings = 0;
    bool armed = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] < -0.05f) {
            armed = true;
        } else if (armed && samples[i] >= 0.0f) {
            armed = false;
            if (first < 0)
                first = std::ptrdiff_t(i);
            else
                ++crossings;
            last = std::ptrdiff_t(i);
        }
    }
    return crossings == 0 ? 0.0 : double(crossings) * frequency / double(last - first);
}

} // namespace game::voice_testing
