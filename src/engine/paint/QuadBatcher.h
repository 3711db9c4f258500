// Gathers quads into few draw calls: a quad joins earlier ones of its kind when nothing in between lies under it.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/paint/PaintShaders.h"

#include <vector>

namespace engine {

class Texture;
namespace gpu {
class Bitmap;
}

/// What the quads of one draw call have in common.
struct QuadKind {
    PaintShader shader = PaintShader::Flat;
    bool blend = true;
    const gpu::Bitmap* page = nullptr; ///< of an atlas; or else
    Texture* texture = nullptr;

    bool operator==(const QuadKind&) const = default;
};

/// It keeps its memory from frame to frame.
class QuadBatcher {
public:
    void Clear() { _used = 0; }
    /// Where to append quads that lie within `bounds`; valid until the next call.
    std::vector<PaintVertex>& Reserve(const QuadKind& kind, const Rect& bounds);
    void Draw(PaintShaders& shaders, Vec2 viewportSize);

private:
    struct Batch {
        bool Overlaps(const Rect& rect) const;
        void Cover(const Rect& rect);

        QuadKind kind;
        std::vector<PaintVertex> vertices;
        std::vector<Rect> covered;
        Rect bounds;
    };

    Batch& BatchFor(const QuadKind& kind, const Rect& bounds);

    std::vector<Batch> _batches;
    size_t _used = 0;
    std::vector<PaintVertex> _vertices;
    gpu::Geometry _geometry;
};

} // namespace engine
