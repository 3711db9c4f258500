// A stretch of stereo sound that voices are mixed into, and its way into a WAV file.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace art::sounds {

inline constexpr int sampleRate = 32'000;

/// One channel.
using Samples = std::vector<float>;

size_t SampleCount(double seconds);

class Track {
public:
    /// Grows as needed. `pan` runs from -1 on the left to 1 on the right.
    Track& Add(double startSeconds, const Samples& voice, float gain = 1, float pan = 0);

    /// In one channel, with a little room around it, ending in silence. `peak` is its loudest sample, below 1.
    std::string EffectWav(float peak, float room) const;
    /// In two channels and exactly `seconds` long: whatever rings on after that is heard over the start.
    std::string LoopWav(double seconds, float peak, float room) const;

private:
    std::vector<glm::vec2> _frames;
};

} // namespace art::sounds
