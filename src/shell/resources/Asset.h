// Names of shipped resources, which load when they are first used.
#pragma once

#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "util/Prelude.h"

#include <string_view>

namespace KorvelithGo {

struct GameObjectAsset {
    std::string_view path;

    /// No template when nothing is registered at the path.
    Template Get() const { return Template::Find(path); }
    GameObject& Instantiate(GameObject* parent = nullptr) const { return Get().Instantiate(parent); }
    /// Makes a view function the template at this path.
    void Register(Builder build) const { Template::Register(std::string(path), std::move(build)); }
};

struct Texture2DAsset {
    std::string_view path;

    /// Null when there is no such picture.
    TexturePtr Get() const { return Texture::Load(path); }
};

} // namespace KorvelithGo
