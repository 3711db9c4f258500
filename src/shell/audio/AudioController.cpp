/*
 * Plays clips through AudioSource components under one presenter object, and keeps an entry for
 * each in a map under its play code. The play methods sweep out ended clips, prepare a source and
 * pass it to Play; the other methods look the entry up again by code, so a code whose clip is gone
 * does nothing. Loudness is worked out in ApplyVolume alone, from the request, the fade and the
 * player's settings. Cross-fades run as routines on the presenter and share the entries with
 * direct calls.
 */
#include "shell/audio/AudioController.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "util/Log.h"

namespace KorvelithGo {

AudioController::AudioController() : presenter(GameObject::Create("AUDIO").Add<AudioPresenter>()) {
    presenter->AudioListener = presenter->Object().AddChild("LISTENER").Add<engine::AudioListener>().Object();
}

AudioController::~AudioController() {
    if (presenter) presenter->Object().Destroy();
}

int AudioController::PlayAudioClip2D(AudioClipPtr clip, float volumeProportion, bool looped, int maxChannelsCount) {
    ScanForEndedSources();
    // The new clip is not counted yet: with a limit of 3, a call that finds three entries still
    // plays a fourth, and one that finds four is refused. Paused clips count too.
    if (std::ssize(sourceMedia) > maxChannelsCount) return refused;
    return Play({.Source = presenter->Object().Add<AudioSource>(), .RequestedVolume = volumeProportion},
                std::move(clip), looped);
}

int AudioController::PlayAudioClip3D(AudioClipPtr clip, Vec3 position, float maxSoundDistance, float volumeProportion,
                                     bool looped) {
    ScanForEndedSources();
    // A 3D source gets a child object of its own, because it needs its own position. The 2D and
    // music sources all sit on the presenter's object.
    AudioSource& source = presenter->Object().AddChild("Audio 3D source").Add<AudioSource>();
    source.Pose().SetPosition(position);
    // The pitch falls between 0.9 and 1.1, so repeats of one clip sound slightly different.
    source.pitch = 1 + Random::Shared().Range(-0.1f, 0.1f);
    source.rollOff = {.minDistance = 0.4f, .maxDistance = maxSoundDistance};
    return Play({.Source = source, .RequestedVolume = volumeProportion, .Is3Dsound = true}, std::move(clip), looped);
}

int AudioController::PlayMusicClip(AudioClipPtr clip, float volumeProportion) {
    ScanForEndedSources();
    AudioSource& source = presenter->Object().Add<AudioSource>();
    source.priority = 0;
    return Play({.Source = source, .RequestedVolume = volumeProportion, .IsMusic = true}, std::move(clip), true);
}

int AudioController::Play(AudioSourceData data, AudioClipPtr clip, bool looped) {
    data.RequestedVolume = Clamp01(data.RequestedVolume);
    data.Source->clip = std::move(clip);
    data.Source->loop = looped;
    // Set before the source starts, so that the clip is not heard at another volume first.
    ApplyVolume(data);
    data.Source->Play();
    sourceMedia[++audioCodeIndex] = data;
    return audioCodeIndex;
}

void AudioController::StopPlayingClip(int audioCode) {
    const AudioSourceData* data = Find(audioCode);
    if (!data) return;
    data->Source->Stop();
    // A 3D source takes its child object with it. The others share the presenter's object, so only
    // the component may go.
    if (data->Is3Dsound)
        data->Source->Object().Destroy();
    else
        data->Source->Remove();
    // Comes last, because `data` points into this entry.
    sourceMedia.erase(audioCode);
}

bool AudioController::IsAudioClipCodePlaying(int audioCode) const {
    const auto found = sourceMedia.find(audioCode);
    return found != sourceMedia.end() && found->second.Source->IsPlaying();
}

void AudioController::SetAudioListenerToPosition(Vec3 position) {
    presenter->AudioListener->Pose().SetPosition(position);
}

void AudioController::SetSourcePositionTo(int audioCode, Vec3 destination) {
    const AudioSourceData* data = Find(audioCode);
    if (!data) return;
    if (!data->Is3Dsound) return Log::w("try control 2d sound as 3d sound");
    data->Source->Pose().SetPosition(destination);
}

void AudioController::PausePlayingClip(int audioCode) {
    if (AudioSourceData* data = Find(audioCode)) {
        data->Source->Pause();
        data->OnPause = true;
    }
}

void AudioController::ResumeClipIfInPause(int audioCode) {
    // The exchange clears the flag, so a second call does nothing, and neither does a call for a
    // clip that was not paused here.
    if (AudioSourceData* data = Find(audioCode); data && std::exchange(data->OnPause, false)) data->Source->Resume();
}

// Returns the new track's code at once, while the old track may still be fading.
int AudioController::ChangeMusicClip(AudioClipPtr clip, int playingTrackAudioCode, float fadeOutTime,
                                     float fadeInTime) {
    const int code = PlayMusicClip(std::move(clip), 1);
    presenter->StartRoutine(CrossFade(playingTrackAudioCode, code, fadeOutTime, fadeInTime));
    return code;
}

Routine AudioController::CrossFade(int oldCode, int newCode, float fadeOutTime, float fadeInTime) {
    Find(newCode)->fade = 0;
    // Without an old track the new one fades in straight away. Otherwise it waits, paused at its
    // start, until the old one has faded out and stopped.
    if (Find(oldCode)) {
        PausePlayingClip(newCode);
        co_await FadeTrack(oldCode, 0, fadeOutTime);
        StopPlayingClip(oldCode);
    }
    ResumeClipIfInPause(newCode);
    co_await FadeTrack(newCode, 1, fadeInTime);
}

Routine AudioController::FadeTrack(int audioCode, float to, float seconds) {
    AudioSourceData* data = Find(audioCode);
    if (!data) co_return;
    // Announces the newest target. An older fade of this track to another target sees the change
    // on its next pass and ends, and this one goes on from the level reached.
    data->fadingTo = to;
    const float from = data->fade;
    const double start = data->Source->SecondsPlayed();
    // The entry is looked up again after each wait, since the clip may have been stopped in the
    // meantime.
    for (; data && data->fadingTo == to; data = Find(audioCode)) {
        const float played = float(data->Source->SecondsPlayed() - start);
        // A length of 0 is over on the first pass, so the division below is not reached. From 0 to
        // 1 over 2 seconds, 0.5 seconds played give a fade of 0.25.
        const bool over = played >= seconds || !data->Source->IsPlaying();
        data->fade = over ? to : Lerp(from, to, played / seconds);
        ApplyVolume(*data);
        if (over) break;
        co_await NextFrame();
    }
}

AudioController::AudioSourceData* AudioController::Find(int audioCode) {
    const auto found = sourceMedia.find(audioCode);
    return found == sourceMedia.end() ? nullptr : &found->second;
}

void AudioController::ApplyVolume(const AudioSourceData& data) const {
    const bool enabled = data.IsMusic ? MusicEnabled() : SoundEnabled();
    // A request of 0.8, a fade of 0.5 and a music volume of 0.5 give 0.2. A switched-off kind gets
    // volume 0 but plays on, so switching it on again brings the clip back further along.
    data.Source->volume =
        enabled ? data.RequestedVolume * data.fade * (data.IsMusic ? MusicVolume() : SoundVolume()) : 0;
}

void AudioController::ScanForEndedSources() {
    std::vector<int> ended;
    for (const auto& [code, data] : sourceMedia)
        if (!data.OnPause && !data.Source->IsPlaying()) ended.push_back(code);
    // Done in a second pass, because StopPlayingClip erases from the map that the first loop
    // walks.
    for (const int code : ended)
        StopPlayingClip(code);
}

} // namespace KorvelithGo
