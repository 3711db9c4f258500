// A picture that can be drawn, or drawn into. It reaches the graphics device only when it is first drawn.
#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right, for every kind of texture.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    /// The PNG, JPEG or SVG resource at a path without its extension; null when there is none. One path gives one
    /// texture, decoded when its pixels are first needed.
    static TexturePtr Load(std::string_view path);
    static TexturePtr FromPicture(Picture picture, std::string name = {});
    /// For a camera to draw into, with alpha. `size` is in screen pixels; the device holds as many as the window shows.
    static TexturePtr RenderTarget(Vec2i size);

    const std::string& Name() const;
    Vec2i Size() const;
    /// Empty for a render target.
    const Picture& Pixels() const;
    void SetPixels(Picture picture);
    void SetWrap(Wrap wrap);
};

} // namespace engine
