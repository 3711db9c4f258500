/*
 * Enabling a listener hands it to the scene's mixer, replacing the one before.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioMixer::Get().SetListener(*this);
}

} // namespace engine
