// The pictures that come in bundles: chiefly those of the artifacts.
#pragma once

#include "engine/render/Texture.h"
#include "protocol/Forward.h"
#include "shell/resources/BaseLoadingResources.h"

namespace KorvelithGo {

class TextureResources final : public BaseLoadingResources {
public:
    using OnLoad = Callback<void(TexturePtr)>;

    /// Also starts fetching the artifacts' bundle.
    void Init() override;

    /// At once when the picture is there. The answer may come after its asker has gone, so Bind the callback. A name
    /// that no bundle holds gets an error and no answer the first time, and null from then on.
    void LoadTexture(const std::string& name, OnLoad onLoad);
    void LoadArtifactByName(const std::string& name, OnLoad onLoad) { LoadTexture(name, std::move(onLoad)); }
    void LoadArtifactByName(ArtifactName artifact, OnLoad onLoad);

private:
    Decoder Decoding() override;
    /// Null for what has not come, or is no picture.
    TexturePtr Find(const std::string& name);

    Bundle _encoded; // decoded when first asked for
    std::map<std::string, TexturePtr> _textures;
};

} // namespace KorvelithGo
