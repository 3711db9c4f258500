// The small pictures that are on show, each reduced to the size in pixels at which it is drawn.
#pragma once

#include "engine/paint/Atlas.h"
#include "engine/render/Texture.h"

#include <optional>
#include <unordered_map>

namespace engine {

class PictureAtlas {
public:
    /// Nothing for a texture that is large or that changes: those are drawn on their own.
    std::optional<AtlasTile> Get(const TexturePtr& texture, Vec2 shownSize);
    void Trim();

private:
    struct Copy {
        Vec2i size;
        AtlasTile tile;
    };
    struct Entry {
        std::weak_ptr<Texture> texture; // another may come to have its address
        std::vector<Copy> copies;
    };

    Atlas _atlas{gpu::Bitmap::Format::Rgba, 2048, 2};
    std::unordered_map<const Texture*, Entry> _entries;
};

} // namespace engine
