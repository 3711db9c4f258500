// The map as the game sets it up, around a figure that stands still: for looking at it and for timing it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "map/OrbitCamera.h"
#include "map/look/Backdrop.h"
#include "sandbox/town/TileSource.h"
#include "tests/world/map/PlainMap.h"

namespace maps {

// Owns a complete scene and serves as the target that its own orbit camera follows, so it must
// outlive that camera's updates.
class MapStage : public engine::Tracked, public IPositionController {
public:
    MapStage(const sandbox::TileSource& source, const Coordinates& place) {
        // Comes first, because the figure's position and the tiles' places are worked out relative
        // to this origin.
        Coordinates::SetWorldOrigin(place.TileCenter(16));
        _figure.Pose().SetPosition(place.convertCoordinateToVector());
        map.figure = _figure;
        orbit.Follow(*this);
        camera.fieldOfView = 55;
        camera.fog = {true, map.style.fog, 320, 680};
        _scenery.AddChild("Backdrop").Add<Backdrop>(map.style, camera);

        auto& clouds = _scenery.AddChild("Clouds").Add<engine::MeshRenderer>(Backdrop::Clouds(), map.style.sky);
        // Scales the clouds to the distance at which the fog ends.
        clouds.Pose().SetLocalScale(camera.fog.end);
        _clouds = clouds;

        const TileId middle = place.TileAt(16);
        // Five by five tiles around the place, 25 in all, read and built at once without the
        // loader.
        for (int y = middle.y - 2; y <= middle.y + 2; ++y)
            for (int x = middle.x - 2; x <= middle.x + 2; ++x)
                map.CreateTile({x, y, 16}).Show(MeshTile(DecodeTile(*source.Read({x, y, 16})).value(), {x, y, 16}));
    }
    // Everything hangs below this one root, so destroying it removes the map and the camera too.
    ~MapStage() override { _scenery.Destroy(); }

    bool IsActive() const override { return true; }
    engine::Vec3 GetCurrentPosition() const override { return _figure.Pose().Position(); }

    void Look(float heading, float distance) {
        orbit.SetHeading(heading);
        orbit.SetDistance(distance);
        // Keeps the clouds centred over the camera; the factor of 0 holds them at ground height.
        _clouds->Pose().SetPosition(orbit.CurrentPosition() * engine::Vec3(1, 0, 1));
    }

    void Wear(const MapStyle& style) {
        // Copies into the existing materials instead of replacing them, so meshes that already use
        // them change as well.
        for (const auto material : {&MapStyle::ground, &MapStyle::grass, &MapStyle::water, &MapStyle::roadsOutline,
                                    &MapStyle::roads, &MapStyle::roof, &MapStyle::sky})
            (map.style.*material)->CopyPropertiesFrom(*(style.*material));
        camera.fog.color = style.fog;
    }

private:
    // Declared before the figure, map and camera, which are created as its children in order of
    // declaration.
    engine::GameObject& _scenery = engine::GameObject::Create("Scenery");
    engine::GameObject& _figure = _scenery.AddChild("Figure");
    engine::Ref<engine::Component> _clouds;

public:
    PlainMap& map = _scenery.AddChild("Map").Add<PlainMap>();
    engine::Camera& camera = _scenery.AddChild("Camera").Add<engine::Camera>();
    OrbitCamera& orbit = camera.Object().Add<OrbitCamera>();
};

} // namespace maps
