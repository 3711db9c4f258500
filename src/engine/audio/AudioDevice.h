// The sound device: a fixed number of voices, each of which plays one clip.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"

#include <array>
#include <map>
#include <memory>

namespace engine {

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    RollOff rollOff;
    Vec3 place{0}; ///< as the listener sees it
};

class AudioDevice {
public:
    static constexpr size_t voiceCount = 24;

    /// Null when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    void Start(size_t voice, const AudioClipPtr& clip, double fromSeconds, const VoiceSettings& settings);
    void Adjust(size_t voice, const VoiceSettings& settings);
    void Stop(size_t voice);
    /// Plays on to the end of the clip, unless the voice is started anew.
    void LetRing(size_t voice);

private:
    struct Connection;

    explicit AudioDevice(std::unique_ptr<Connection> connection);
    unsigned BufferOf(const AudioClipPtr& clip);

    std::unique_ptr<Connection> _connection;
    std::array<unsigned, voiceCount> _voices{};
    std::map<AudioClipPtr, unsigned> _buffers;
};

} // namespace engine
