// Plays every sound and tune of the game, at the volumes that the player has chosen.
#pragma once

#include "engine/Forward.h"
#include "shell/audio/AudioInterfaces.h"
#include "util/SavableValue.h"

#include <map>

namespace KorvelithGo {

/// Hosts the sources, and the routines that fade them.
class AudioPresenter final : public Component {
public:
    // The child object "LISTENER" itself, not its component. The controller moves it to set the
    // place from which 3D sounds are heard.
    Ref<GameObject> AudioListener;
};

// One map of clips stands behind all three interfaces. Sounds and music therefore draw their codes
// from one series, and the music methods for stopping and asking can pass straight on to the
// general ones.
class AudioController final : public Tracked, public IAudioController, public IAudioPlayer, public IMusicPlayer {
public:
    /// Makes the object "AUDIO", and destroys it again.
    AudioController();
    ~AudioController() override;

    bool SoundEnabled() const override { return soundEnabled.Value(); }
    void SetSoundEnabled(bool enabled) override { Store(soundEnabled, enabled); }
    bool MusicEnabled() const override { return musicEnabled.Value(); }
    void SetMusicEnabled(bool enabled) override { Store(musicEnabled, enabled); }
    // Clamped on reading as well as on writing, so a stored value outside 0 to 1 does not reach
    // the volumes.
    float SoundVolume() const override { return Clamp01(soundVolume.Value()); }
    void SetSoundVolume(float volume) override { Store(soundVolume, Clamp01(volume)); }
    float MusicVolume() const override { return Clamp01(musicVolume.Value()); }
    void SetMusicVolume(float volume) override { Store(musicVolume, Clamp01(volume)); }
    bool IsVibration() const override { return isVibration.Value(); }
    void SetVibration(bool enabled) override { Store(isVibration, enabled); }

    int PlayAudioClip2D(AudioClipPtr clip, float volumeProportion, bool looped, int maxChannelsCount) override;
    int PlayAudioClip3D(AudioClipPtr clip, Vec3 position, float maxSoundDistance, float volumeProportion,
                        bool looped) override;
    void StopPlayingClip(int audioCode) override;
    bool IsAudioClipCodePlaying(int audioCode) const override;
    void SetAudioListenerToPosition(Vec3 position) override;
    void SetSourcePositionTo(int audioCode, Vec3 destination) override;

    int PlayMusicClip(AudioClipPtr clip, float volumeProportion) override;
    int ChangeMusicClip(AudioClipPtr clip, int playingTrackAudioCode, float fadeOutTime, float fadeInTime) override;
    void StopPlayingMusicClip(int audioCode) override { StopPlayingClip(audioCode); }
    void PausePlayingClip(int audioCode) override;
    void ResumeClipIfInPause(int audioCode) override;
    bool IsMusicClipCodePlaying(int audioCode) const override { return IsAudioClipCodePlaying(audioCode); }

private:
    // What is known of one clip from Play until StopPlayingClip erases it.
    struct AudioSourceData {
        Ref<AudioSource> Source;
        // The caller's own share, held between 0 and 1 by Play. It is kept apart from the source's
        // volume so that the latter can be worked out afresh after each change of a setting.
        float RequestedVolume = 1;
        // `fade` is the present factor, and `fadingTo` the target of the latest fade. A running
        // FadeTrack compares its own target with the latter to learn that it has been replaced.
        float fade = 1, fadingTo = 1;
        bool IsMusic = false;
        bool Is3Dsound = false;
        // Tells a paused clip from an ended one, which the next sweep would remove.
        bool OnPause = false;
    };

    template <class T>
    void Store(SavableValue<T>& setting, T value) {
        // Writes only a changed value. The loop below then runs in either case, so a new switch or
        // volume is heard at once in clips that are already playing. For vibration it changes
        // nothing.
        if (setting.Value() != value) setting.SetValue(value);
        for (auto& [code, data] : sourceMedia)
            ApplyVolume(data);
    }

    // Null for an unknown code. The pointer holds until that entry is erased, because a std::map
    // leaves its other elements in place.
    AudioSourceData* Find(int audioCode);
    void ApplyVolume(const AudioSourceData& data) const;
    void ScanForEndedSources();
    int Play(AudioSourceData data, AudioClipPtr clip, bool looped);
    Routine CrossFade(int oldCode, int newCode, float fadeOutTime, float fadeInTime);
    /// By the seconds that the track has played. It ends early when the track does, or when another fade takes over.
    Routine FadeTrack(int audioCode, float to, float seconds);

    // The strings are the names under which the settings are stored. Under a changed name the
    // player's earlier choice would not be found.
    SavableValue<bool> soundEnabled{"Pavmire.Audio.AudioController.soundEnabled", true};
    SavableValue<bool> musicEnabled{"Pavmire.Audio.AudioController.musicEnabled", true};
    SavableValue<float> soundVolume{"Pavmire.Audio.AudioController.soundVolume", 1};
    SavableValue<float> musicVolume{"Pavmire.Audio.AudioController.musicVolume", 1};
    SavableValue<bool> isVibration{"Pavmire.Audio.AudioController.isVibration", true};
    // By play code. An ended clip stays here until the next play call sweeps it out.
    std::map<int, AudioSourceData> sourceMedia;
    Ref<AudioPresenter> presenter;
    // The last code given out. It is raised before use, so the first clip gets 1, and neither 0
    // nor `refused` names a clip.
    int audioCodeIndex = 0;
};

} // namespace KorvelithGo
