// The land under the tiles and the sky around them. They travel with the camera, and meet where its fog ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "map/look/MapStyle.h"

namespace engine {
class Camera;
}

namespace maps {

/// It also pulls the camera's far plane in to the end of the fog, so that nothing hidden there is drawn.
class Backdrop final : public engine::Component {
public:
    Backdrop(MapStyle style, engine::Ref<engine::Camera> camera)
        : _style(std::move(style)), _camera(std::move(camera)) {}

    /// A ring of clouds about the y axis, for the style's sky material. Put it on the ground below the camera, and
    /// scale it by the distance at which the fog ends.
    static engine::MeshPtr Clouds();

    void OnCreate() override;

private:
    void FollowCamera();

    MapStyle _style;
    engine::Ref<engine::Camera> _camera;
};

} // namespace maps
