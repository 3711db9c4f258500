// Plays one clip. It keeps its time on the engine's clock, so it behaves the same with no sound device.
#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    /// The WAV resource at a path without its extension; null when there is none. One path gives one clip.
    static AudioClipPtr Load(std::string_view path);
    double Seconds() const;
};

/// Full volume within `minDistance` of the listener, falling off logarithmically as far as `maxDistance`.
struct RollOff {
    float minDistance = 1, maxDistance = 500;
};

/// The fields may be changed at any time.
class AudioSource : public Component {
public:
    /// From the start. With no clip it is over at once.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;
    /// Since Play, counting every turn of a loop.
    double SecondsPlayed() const;

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    /// When voices run out, the highest numbers fall silent first.
    int priority = 128;
    /// With one, the sound comes from the object's place.
    std::optional<RollOff> rollOff;
};

/// Where positioned sounds are heard from.
class AudioListener : public Component {};

} // namespace engine
