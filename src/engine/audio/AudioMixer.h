// Hands the device's voices to the playing sources, once a frame. The device is opened for the first sound.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <array>
#include <vector>

namespace engine {

class AudioMixer final : public Tracked {
public:
    /// The scene's one.
    static AudioMixer& Get();
    /// For the whole process. While it is off no device is opened, and sources keep their time in silence.
    static void AllowDevice(bool allowed) { _deviceAllowed = allowed; }

    AudioMixer();

    void Add(AudioSource& source);
    void SetListener(AudioListener& listener) { _listener = listener; }
    /// Whether the device is sounding it.
    bool HasVoice(const AudioSource& source) const;

private:
    struct Voice {
        Ref<AudioSource> source;
        AudioClipPtr clip; ///< null while the voice is free
        int run = 0;
    };

    void Mix();
    bool OpenDevice();
    void ReleaseVoices(std::span<const Ref<AudioSource>> audible);
    void Sound(AudioSource& source);
    VoiceSettings SettingsOf(const AudioSource& source) const;

    static inline bool _deviceAllowed = true;

    std::vector<Ref<AudioSource>> _playing;
    Ref<AudioListener> _listener;
    std::unique_ptr<AudioDevice> _device;
    std::array<Voice, AudioDevice::voiceCount> _voices;
    size_t _lastVoice = 0;
    bool _triedDevice = false;
};

} // namespace engine
