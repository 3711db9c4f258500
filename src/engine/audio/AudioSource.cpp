/*
 * Keeps the playing time as seconds booked up to a mark plus the real time since then, scaled by
 * the pitch taken at the mark. Play and Resume also report the source to the mixer, which drops it
 * once IsPlaying turns false.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    Mark();
    _state = State::Playing;
    ++_run;
    AudioMixer::Get().Add(*this);
    if (_onEachStart) _onEachStart(*this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    Mark();
    _state = State::Paused;
}

void AudioSource::Resume() {
    if (_state != State::Paused) return;
    // While paused this books no time and only moves the mark, so the pause itself is not counted.
    Mark();
    _state = State::Playing;
    AudioMixer::Get().Add(*this);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _played = 0;
}

bool AudioSource::IsPlaying() const {
    return _state == State::Playing && clip && clip->Seconds() > 0 && (loop || SecondsPlayed() < clip->Seconds());
}

double AudioSource::SecondsPlayed() const {
    if (_state != State::Playing) return _played;
    const double played = _played + (Time::Real() - _markedAt) * _markedPitch;
    return loop || !clip ? played : std::min(played, clip->Seconds());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Mark() {
    constexpr float lowestPitch = 0.01f, highestPitch = 8;
    // Has to come before the next two lines, as it reads the old mark and pitch: 2 seconds at
    // pitch 1.5 add 3.
    _played = SecondsPlayed();
    _markedAt = Time::Real();
    _markedPitch = Clamp(pitch, lowestPitch, highestPitch);
}

} // namespace engine
