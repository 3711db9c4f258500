/*
 * Decides once a frame which playing sources are heard. Mix drops the sources that no longer play,
 * picks at most as many as there are voices, releases the voices of the rest and then starts or
 * adjusts the chosen ones. Sources that miss out stay in the list with their clock running, so
 * they can join in later at the right place.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

/// A sound that gets its voice this soon after Play is heard from its very start, so that no click loses its attack.
constexpr double graceSeconds = 0.25;

} // namespace

AudioMixer& AudioMixer::Get() {
    return Scene::Current().Service<AudioMixer>();
}

AudioMixer::AudioMixer() {
    Scene::Current().Join(Phase::Effects, Bind(this, &AudioMixer::Mix));
}

void AudioMixer::Add(AudioSource& source) {
    if (std::ranges::count(_playing, &source) == 0) _playing.emplace_back(source);
}

bool AudioMixer::HasVoice(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.source == &source; });
}

void AudioMixer::Mix() {
    std::erase_if(_playing, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    for (const Ref<AudioSource>& source : _playing)
        source->Mark();
    if (!_device && (_playing.empty() || !OpenDevice())) return;

    // Among equals, those that have a voice keep it.
    if (_playing.size() > _voices.size())
        std::ranges::sort(_playing, {},
                          [&](const Ref<AudioSource>& each) { return std::pair(each->priority, !HasVoice(*each)); });
    // Lower priority numbers sort first: of 30 playing sources the first 24 are heard and 6 are
    // silent.
    const auto audible = std::span(_playing).first(std::min(_playing.size(), _voices.size()));
    ReleaseVoices(audible);
    for (const Ref<AudioSource>& source : audible)
        Sound(*source);
}

bool AudioMixer::OpenDevice() {
    // The one attempt is used up only while devices are allowed, so a ban does not spend it; after
    // a failure there is no second try.
    if (!_deviceAllowed || std::exchange(_triedDevice, true)) return false;
    _device = AudioDevice::Open();
    if (!_device) Logger::Info("There is no sound device, so the game is silent.");
    return _device != nullptr;
}

void AudioMixer::ReleaseVoices(std::span<const Ref<AudioSource>> audible) {
    for (size_t i = 0; i < _voices.size(); ++i) {
        Voice& voice = _voices[i];
        if (!voice.clip) continue;
        const AudioSource* source = voice.source.Get();
        // A new call of Play or another clip makes it a different sound, whose old voice is
        // released so that Sound starts it afresh.
        const bool sameSound = source && source->_run == voice.run && source->clip == voice.clip;
        if (sameSound && std::ranges::count(audible, voice.source) > 0) continue;

        // The device runs a little behind the clock, so a sound that has ended by itself is not cut off.
        if (sameSound && source->_state == AudioSource::State::Playing && !source->IsPlaying())
            _device->LetRing(i);
        else
            _device->Stop(i);
        // The voice counts as free from here on, even if the device lets it ring.
        voice = {};
    }
}

// Needs ReleaseVoices to have run: the voices still held then belong to other audible sources, so
// at least one is free and the search below ends.
void AudioMixer::Sound(AudioSource& source) {
    const auto held = std::ranges::find_if(_voices, [&](const Voice& voice) { return voice.source == &source; });
    if (held != _voices.end()) return _device->Adjust(size_t(held - _voices.begin()), SettingsOf(source));

    // In turn, which leaves the voices that still ring for last.
    do
        _lastVoice = (_lastVoice + 1) % _voices.size();
    while (_voices[_lastVoice].clip);
    _voices[_lastVoice] = {source, source.clip, source._run};
    const double played = source.SecondsPlayed();
    // The time counts each turn of a loop, so it is brought back into the clip: 5 seconds into a
    // 2-second loop means starting at second 1.
    const double from = played < graceSeconds ? 0 : std::fmod(played, source.clip->Seconds());
    _device->Start(_lastVoice, source.clip, from, SettingsOf(source));
}

VoiceSettings AudioMixer::SettingsOf(const AudioSource& source) const {
    VoiceSettings settings{.volume = Clamp01(source.volume), .pitch = source._markedPitch, .loop = source.loop};
    if (!source.rollOff) return settings;

    Vec3 place = source.Pose().Position();
    // The conjugate undoes the listener's rotation. For an unrotated listener at x = 10, a source
    // at x = 12 gets x = 2.
    if (_listener && _listener->IsLive())
        place = glm::conjugate(_listener->Pose().Rotation()) * (place - _listener->Pose().Position());
    settings.rollOff = *source.rollOff;
    if (IsFinite(place)) settings.place = place;
    return settings;
}

} // namespace engine
