// A soft round shadow on the ground under its object. All of them are drawn in one call.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

#include <optional>

namespace engine {

class BlobShadow final : public Drawable {
public:
    explicit BlobShadow(float shadowRadius = 0.5f) : radius(shadowRadius) {}

    void Submit(const View& view, DrawList& list) override;

    /// In the object's own units.
    float radius;
    Color color = Color::Hex(0x00161F, 0.32f);
    /// The ground's height in the world; the shadow shrinks and pales as the object rises above it. With none, it
    /// lies at the object's own height.
    std::optional<float> groundHeight;
};

} // namespace engine
