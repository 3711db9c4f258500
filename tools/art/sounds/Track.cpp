/*
 * Mixes voices into stereo frames and encodes the result as 16-bit WAV bytes. Add accumulates;
 * EffectWav and LoopWav work on a copy, so a track can be written more than once. Their order
 * matters: the room comes first, since it changes the loudness, then Normalize sets the final
 * peak, and trimming follows because its floor is relative to that peak.
 */
#include "tools/art/sounds/Track.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art::sounds {
namespace {

using Frames = std::vector<glm::vec2>;

/// Parallel echoes that lose their highs, smeared by two all-pass stages: the classic digital hall.
Samples Reverberation(const Samples& dry, float feedback, size_t detune) {
    Samples wet(dry.size());
    // At 32 kHz these are echoes of 25 to 35 ms, of unequal lengths so that they do not fall
    // together.
    for (const size_t length : {809, 877, 937, 1009, 1063, 1129}) {
        Samples line(length + detune);
        float dull = 0;
        // `at` circles through the line, so line[at] holds what was written one full length ago
        // and must be read before it is overwritten.
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at] / 6;
            // A low-pass filter inside the loop: each round trip comes back duller. The feedback
            // has to be below 1 for the echoes to die away.
            dull += (line[at] - dull) * 0.55f;
            line[at] = dry[i] + dull * feedback;
        }
    }
    // An all-pass stage spreads sound in time without changing the balance of its frequencies. It
    // works in place, so wet[i] goes into the line before it is replaced.
    for (const size_t length : {401, 163}) {
        Samples line(length + detune);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = wet[i] + delayed * 0.6f;
            wet[i] = delayed - line[at] * 0.6f;
        }
    }
    return wet;
}

Frames InRoom(Frames frames, float amount, float feedback) {
    // Silence for the echoes to ring out in.
    frames.resize(frames.size() + SampleCount(2.5));
    Samples dry(frames.size());
    // The tiny offset keeps the echoes from decaying into denormal numbers, which are very slow.
    std::ranges::transform(frames, dry.begin(),
                           [](const glm::vec2& frame) { return (frame.x + frame.y) / 2 + 1e-15f; });
    for (const int channel : {0, 1}) {
        const Samples wet = Reverberation(dry, feedback, size_t(channel) * 19);
        for (size_t i = 0; i < frames.size(); ++i)
            frames[i][channel] += wet[i] * amount;
    }
    return frames;
}

void Normalize(Samples& samples, float peak) {
    // The projection finds the sample farthest from zero but returns it with its sign, hence the
    // outer abs. At least one sample must differ from zero.
    const float loudest = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    for (float& sample : samples)
        sample *= peak / loudest;
}

/// A short tail matters: the game plays only a few effects at once.
void TrimTail(Samples& samples, float floor) {
    while (!samples.empty() && std::abs(samples.back()) < floor)
        samples.pop_back();
    // Cutting at the floor leaves a small step at the end, which this fade removes. On short
    // sounds it takes at most a third.
    const size_t fade = std::min(SampleCount(0.08), samples.size() / 3);
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

std::string Wav(const Samples& interleaved, uint32_t channels) {
    std::string bytes;
    // Writes the lowest byte first, as WAV wants.
    const auto number = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> 8 * i);
    };
    const auto dataSize = uint32_t(interleaved.size() * 2);
    bytes += "RIFF";
    // The header is 44 bytes, and this size leaves out the first 8.
    number(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    number(16, 4); // the size of this chunk
    number(1, 2);  // integer samples
    number(channels, 2);
    number(sampleRate, 4);
    number(sampleRate * channels * 2, 4); // bytes a second
    number(channels * 2, 2);              // bytes a frame
    number(16, 2);                        // bits a sample
    bytes += "data";
    number(dataSize, 4);
    // A negative sample keeps its two's complement in the low two bytes: -1 becomes FF FF. Peaks
    // above 1 would not fit.
    for (const float sample : interleaved)
        number(uint32_t(engine::RoundToInt<int16_t>(sample * 32767)), 2);
    return bytes;
}

} // namespace

size_t SampleCount(double seconds) {
    return engine::RoundToInt<size_t>(seconds * sampleRate);
}

Track& Track::Add(double startSeconds, const Samples& voice, float gain, float pan) {
    const size_t start = SampleCount(startSeconds);
    // Runs from 0 to a quarter turn. The squares of cosine and sine add up to 1, so a voice keeps
    // its power wherever it is panned; in the middle each side gets 0.71.
    const float angle = (pan + 1) * engine::pi / 4;
    const glm::vec2 gains = glm::vec2(std::cos(angle), std::sin(angle)) * gain;
    _frames.resize(std::max(_frames.size(), start + voice.size()));
    for (size_t i = 0; i < voice.size(); ++i)
        _frames[start + i] += gains * voice[i];
    return *this;
}

std::string Track::EffectWav(float peak, float room) const {
    Samples samples;
    // The sum needs no halving, since Normalize sets the level.
    for (const glm::vec2& frame : InRoom(_frames, room, 0.7f))
        samples.push_back(frame.x + frame.y);
    Normalize(samples, peak);
    TrimTail(samples, peak / 120);
    return Wav(samples, 1);
}

std::string Track::LoopWav(double seconds, float peak, float room) const {
    const Frames frames = InRoom(_frames, room, 0.84f);
    Samples samples(2 * SampleCount(seconds));
    // Counts single floats, left and right in turn. The buffer's size is even, so wrapping keeps
    // the sides apart. In a 60 s loop, frame 1,920,000 is added to frame 0.
    for (size_t i = 0; i < 2 * frames.size(); ++i)
        samples[i % samples.size()] += frames[i / 2][int(i % 2)];
    // Has to follow the folding, which can raise the peak.
    Normalize(samples, peak);
    return Wav(samples, 2);
}

} // namespace art::sounds
