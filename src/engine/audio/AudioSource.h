// Plays one clip. It keeps its time on the engine's clock, so it behaves the same with no sound device.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"

#include <functional>
#include <optional>

namespace engine {

/// Full volume within `minDistance` of the listener, falling off logarithmically as far as `maxDistance`.
struct RollOff {
    float minDistance = 1, maxDistance = 500;
};

/// The fields may be changed at any time.
class AudioSource : public Component {
public:
    /// Told of each clip that starts to play, from the start, whether a device sounds it or not; null for none.
    static void OnEachStart(std::function<void(const AudioSource&)> listener) { _onEachStart = std::move(listener); }

    /// From the start. With no clip it is over at once.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;
    /// Since Play, counting every turn of a loop.
    double SecondsPlayed() const;

    /// Stops it.
    void OnDisable() override;

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    /// When voices run out, the highest numbers fall silent first.
    int priority = 128;
    /// With one, the sound comes from the object's place.
    std::optional<RollOff> rollOff;

private:
    friend class AudioMixer;
    enum class State { Stopped, Playing, Paused };

    /// Books the time played so far, so that a change of pitch counts from now on.
    void Mark();

    static inline std::function<void(const AudioSource&)> _onEachStart;

    State _state = State::Stopped;
    double _played = 0;   // seconds of the clip, up to the mark
    double _markedAt = 0; // real time
    float _markedPitch = 1;
    int _run = 0; // counts the calls of Play, by which a voice knows to start over
};

} // namespace engine
