// A picture that can be drawn, or drawn into. It reaches the graphics device only when it is first drawn.
#pragma once

#include "engine/gpu/Surface.h"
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

    /// One white pixel.
    static const TexturePtr& White();

    const std::string& Name() const { return _name; }
    bool IsRenderTarget() const { return _surface != nullptr; }
    Vec2i Size() const;
    /// Empty for a render target.
    const Picture& Pixels() const;
    void SetPixels(Picture picture);
    /// Whether the pixels that it began with have been replaced.
    bool IsEdited() const { return _edited; }
    void SetWrap(Wrap wrap);
    /// Whether nothing shows through it. A render target never counts as opaque.
    bool IsOpaque() const;

    /// For whoever draws: shaders read it premultiplied. Binding a render target is what has its cameras draw.
    void Bind(int unit);
    /// Has a render target's cameras draw in the next frame as though it had been bound in the last, for one that is
    /// about to be shown: otherwise the frame that first shows it draws the screen twice.
    void ExpectShown() { _shown = true; }

private:
    friend class Renderer;

    explicit Texture(std::string name) : _name(std::move(name)) {}
    void Decode() const;
    void Adopt(Picture picture) const;
    void Upload();

    std::string _name;
    std::string _resource; // with its extension; such pixels are dropped once uploaded, unless they were asked for
    mutable Picture _pixels;
    mutable std::optional<Vec2i> _size;
    mutable bool _opaque = false;
    mutable bool _keepsPixels = false;
    Wrap _wrap = Wrap::Clamp;
    gpu::Bitmap _bitmap;
    bool _stale = true;
    bool _edited = false;
    std::unique_ptr<gpu::Surface> _surface;
    bool _shown = false; // bound since the renderer last asked
};

} // namespace engine
