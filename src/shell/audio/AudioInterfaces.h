// The audio service as its three kinds of user see it. A play code names one playing clip, and is never used again.
#pragma once

#include "engine/audio/AudioClip.h"
#include "util/Prelude.h"

namespace KorvelithGo {

/// The stored switches and volumes.
class IAudioController {
public:
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    /// Both volumes are held between 0 and 1.
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsVibration() const = 0;
    virtual void SetVibration(bool enabled) = 0;

protected:
    ~IAudioController() = default;
};

class IAudioPlayer {
public:
    static constexpr int refused = -1;

    /// Refused while more than `maxChannelsCount` clips are playing, music included.
    virtual int PlayAudioClip2D(AudioClipPtr clip, float volumeProportion, bool looped, int maxChannelsCount) = 0;
    virtual int PlayAudioClip3D(AudioClipPtr clip, Vec3 position, float maxSoundDistance, float volumeProportion,
                                bool looped) = 0;
    virtual void StopPlayingClip(int audioCode) = 0;
    virtual bool IsAudioClipCodePlaying(int audioCode) const = 0;
    virtual void SetAudioListenerToPosition(Vec3 position) = 0;
    virtual void SetSourcePositionTo(int audioCode, Vec3 destination) = 0;

protected:
    ~IAudioPlayer() = default;
};

class IMusicPlayer {
public:
    virtual int PlayMusicClip(AudioClipPtr clip, float volumeProportion) = 0;
    /// Fades the playing track out, and then the new one in.
    virtual int ChangeMusicClip(AudioClipPtr clip, int playingTrackAudioCode, float fadeOutTime, float fadeInTime) = 0;
    virtual void StopPlayingMusicClip(int audioCode) = 0;
    virtual void PausePlayingClip(int audioCode) = 0;
    virtual void ResumeClipIfInPause(int audioCode) = 0;
    virtual bool IsMusicClipCodePlaying(int audioCode) const = 0;

protected:
    ~IMusicPlayer() = default;
};

} // namespace KorvelithGo
