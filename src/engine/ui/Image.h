// A texture in the interface, tinted by the graphic's colour. With no texture it draws nothing.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Box.h"

namespace engine {

struct Brush;

class Image final : public Fillable {
public:
    enum class Fit {
        Contain, ///< all of the picture, in its own proportions
        Cover,   ///< all of the rectangle, in the picture's proportions
        Stretch,
    };

    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
    /// Gives the rectangle one unit for each pixel of the texture.
    void SetNativeSize();

    Fit fit = Fit::Contain;
    Rect uv{{0, 0}, {1, 1}};
    /// Rounds the picture's corners.
    float radius = 0;
    /// 0 is grey.
    float saturation = 1;

    void Paint(Painter& painter) override;
    Rect OpaquePart(const Rect& frame) const override;

private:
    Vec2 NativeSize() const;
    /// Where the whole picture lies, before it is cropped to the frame.
    Rect PictureRect(const Rect& frame) const;
    Brush MakeBrush(Painter& painter, const Rect& span) const;

    TexturePtr _texture;
};

} // namespace engine
