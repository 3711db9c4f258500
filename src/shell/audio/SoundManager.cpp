/*
 * Turns the name of a sound or tune into a clip and passes it to the session's audio services. The
 * tune now playing and its play code are kept in the GameContext.
 */
#include "shell/audio/SoundManager.h"

#include "phone/Vibrator.h"
#include "shell/GameContext.h"
#include "shell/audio/AudioInterfaces.h"
#include "util/Log.h"
#include "util/Rnd.h"

namespace KorvelithGo::SoundManager {

void PlaySound(SoundResources res) {
    if (!GameContext::i) return;
    // The play code is dropped, so a sound refused for want of a channel is simply not heard.
    GameContext::i->audioPlayer().PlayAudioClip2D(LoadClip(fmt::format("SoundEffects/{}", ToString(res))), 1, false,
                                                  MAX_CHANNELS_COUNT);
}

void PlaySound(std::initializer_list<SoundResources> list) {
    PlaySound(Rnd::FromArray(std::span(list)));
}

void PlayMusic(MusicResources res) {
    if (!GameContext::i) return;
    GameContext& context = *GameContext::i;
    IMusicPlayer& player = context.musicPlayer();
    // Both tests count: a tune that is remembered but no longer playing is started again.
    if (context.musicPlaying == res && player.IsMusicClipCodePlaying(context.musicPlayingId)) return;
    context.musicPlaying = res;
    // The old code is read as an argument before the new one replaces it, so the right track fades
    // out.
    context.musicPlayingId = player.ChangeMusicClip(LoadClip(fmt::format("Music/{}", ToString(res))),
                                                    context.musicPlayingId, FADE_OUT_TIME, FADE_IN_TIME);
}

void Vibrate() {
    if (GameContext::i && GameContext::i->audioController().IsVibration()) phone::Get<phone::Vibrator>().Vibrate();
}

AudioClipPtr LoadClip(std::string_view name) {
    AudioClipPtr clip = AudioClip::Load(fmt::format("SoundManager/{}", name));
    if (!clip) Log::e(fmt::format("Resource not found: {}", name));
    return clip;
}

} // namespace KorvelithGo::SoundManager
