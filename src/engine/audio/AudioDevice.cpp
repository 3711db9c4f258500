/*
 * Plays clips through OpenAL, with one source for each voice and one buffer for each clip. Open
 * makes the context current before the constructor creates the sources, since OpenAL calls act on
 * the current context. Start uploads a clip on its first use and applies the settings through
 * Adjust, which also works alone on a sounding voice.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

struct AudioDevice::Connection {
    ~Connection() {
        // A current context may not be destroyed, so it is let go first; the context then goes
        // before its device.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto connection = std::make_unique<Connection>();
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    std::unique_ptr<AudioDevice> device(new AudioDevice(std::move(connection)));
    return alGetError() == AL_NO_ERROR ? std::move(device) : nullptr;
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alGenSources(ALsizei(voiceCount), _voices.data());
    // Positions then count from the listener itself, which is why a voice's place is given as the
    // listener sees it.
    for (const ALuint voice : _voices)
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
}

AudioDevice::~AudioDevice() {
    // Sources go first, because a buffer still attached to one cannot be deleted. The connection
    // is destroyed after this body, so the context still exists here.
    alDeleteSources(ALsizei(voiceCount), _voices.data());
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
}

void AudioDevice::Start(size_t voice, const AudioClipPtr& clip, double fromSeconds, const VoiceSettings& settings) {
    const ALuint source = _voices.at(voice);
    // The buffer of a playing source cannot be exchanged.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(BufferOf(clip)));
    alSourcef(source, AL_SEC_OFFSET, float(fromSeconds));
    Adjust(voice, settings);
    alSourcePlay(source);
}

void AudioDevice::Adjust(size_t voice, const VoiceSettings& settings) {
    const ALuint source = _voices.at(voice);
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.rollOff.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.rollOff.maxDistance);
    alSource3f(source, AL_POSITION, settings.place.x, settings.place.y, -settings.place.z); // it is right-handed
}

void AudioDevice::Stop(size_t voice) {
    alSourceStop(_voices.at(voice));
}

void AudioDevice::LetRing(size_t voice) {
    alSourcei(_voices.at(voice), AL_LOOPING, AL_FALSE);
}

unsigned AudioDevice::BufferOf(const AudioClipPtr& clip) {
    // The key shares ownership of the clip, so its address cannot pass to another clip while the
    // entry exists.
    const auto [entry, isNew] = _buffers.try_emplace(clip, 0);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     clip->Samples().data(), ALsizei(clip->Samples().size_bytes()), clip->SampleRate());
    }
    return entry->second;
}

} // namespace engine
