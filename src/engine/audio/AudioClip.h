// A sound in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    /// The WAV resource at a path without its extension; null when there is none. One path gives one clip.
    static AudioClipPtr Load(std::string_view path);
    /// Null for bytes that are no WAV file of 16-bit samples in one or two channels.
    static AudioClipPtr Decode(std::span<const uint8_t> bytes, std::string name = {});

    /// The samples of the channels take turns.
    AudioClip(std::vector<int16_t> samples, int channels, int sampleRate, std::string name = {})
        : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate), _name(std::move(name)) {}

    double Seconds() const { return double(_samples.size()) / _channels / _sampleRate; }
    std::span<const int16_t> Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// The path it was loaded from; empty for one that was not.
    const std::string& Name() const { return _name; }

private:
    std::vector<int16_t> _samples;
    int _channels;
    int _sampleRate;
    std::string _name;
};

} // namespace engine
