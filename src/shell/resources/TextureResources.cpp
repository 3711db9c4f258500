#include "shell/resources/TextureResources.h"

#include "protocol/EnumTraits.h"
#include "util/Log.h"

namespace KorvelithGo {

void TextureResources::Init() {
    BaseLoadingResources::Init();
    LoadArtifactByName(ArtifactName::ARTIFACT_TELEPATHY_5, [](TexturePtr) {}); // its bundle holds all the others
}

void TextureResources::LoadArtifactByName(ArtifactName artifact, OnLoad onLoad) {
    LoadTexture(std::string(EnumName(artifact)), std::move(onLoad));
}

void TextureResources::LoadTexture(const std::string& name, OnLoad onLoad) {
    if (_textures.contains(name) || _encoded.contains(name)) return onLoad(Find(name));
    if (!HasBundle(name)) {
        _textures[name] = nullptr;
        return Log::e("Missing texture: " + name);
    }
    DownloadAndAddListener(name, [this, name, onLoad] {
        if (const TexturePtr texture = Find(name)) onLoad(texture);
    });
}

BaseLoadingResources::Decoder TextureResources::Decoding() {
    // Pictures are decoded when first asked for, as most are never shown.
    return [this](Bundle bundle) -> Adoption {
        return [this, bundle = std::make_shared<Bundle>(std::move(bundle))] {
            _encoded.merge(*bundle);
            return true;
        };
    };
}

TexturePtr TextureResources::Find(const std::string& name) {
    const auto [texture, isNew] = _textures.try_emplace(name);
    if (!isNew) return texture->second;

    const auto encoded = _encoded.extract(name);
    if (std::optional<Picture> picture = encoded ? Picture::Decode(encoded.mapped()) : std::nullopt)
        texture->second = Texture::FromPicture(std::move(*picture), name);
    else
        Log::e("Missing texture: " + name);
    return texture->second;
}

} // namespace KorvelithGo
