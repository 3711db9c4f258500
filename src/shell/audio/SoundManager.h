// The game's way to a sound, a tune or a buzz. Each does nothing while there is no session root.
#pragma once

#include "engine/audio/AudioClip.h"
#include "shell/audio/SoundResources.h"

#include <initializer_list>

namespace KorvelithGo::SoundManager {

inline constexpr float FADE_OUT_TIME = 2, FADE_IN_TIME = 2;
inline constexpr int MAX_CHANNELS_COUNT = 3;

void PlaySound(SoundResources res);
/// One of them, at random.
void PlaySound(std::initializer_list<SoundResources> list);
/// Cross-fades, unless that tune is playing already.
void PlayMusic(MusicResources res);
/// Unless the player has switched vibration off.
void Vibrate();

/// Null, with an error, when there is none.
engine::AudioClipPtr LoadClip(std::string_view name);

} // namespace KorvelithGo::SoundManager
