/*
 * Turns WAV resources into clips of 16-bit samples and keeps what it decodes by path. Load reads
 * the bytes and hands them to Decode, which lets SDL parse them and copies the samples out of
 * SDL's memory.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Logger.h"
#include "engine/storage/Resources.h"

#include <SDL_audio.h>

#include <cstring>
#include <limits>
#include <map>

namespace engine {

AudioClipPtr AudioClip::Load(std::string_view path) {
    static std::map<std::string, AudioClipPtr, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const std::string file = std::string(path) + ".wav";
    const std::optional<Bytes> bytes = Resources::ReadBytes(file);
    if (!bytes) return nullptr;
    const AudioClipPtr clip = Decode(*bytes, std::string(path));
    if (!clip) Logger::Error(file + " is not a WAV file of 16-bit samples");
    // A file that fails to decode is stored as null, so its error is logged once; a missing file
    // is not stored and is looked for again at the next call.
    return loaded.emplace(path, clip).first->second;
}

AudioClipPtr AudioClip::Decode(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) return nullptr;
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &format, &data, &size)) return nullptr;
    // SDL allocated the data, so SDL has to free it on each return below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels < 1 || format.channels > 2 || format.freq <= 0) return nullptr;

    std::vector<int16_t> samples(size / sizeof(int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), data, samples.size() * sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(samples), format.channels, format.freq, std::move(name));
}

} // namespace engine
