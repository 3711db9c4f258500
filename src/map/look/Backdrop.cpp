/*
 * Builds the horizon as meshes of unit size and stretches them to the distance at which the
 * camera's fog ends. The sky consists of rings and flat cutouts around the middle, the land of one
 * square; their vertices hold a paint and a light, which the shaders turn into colours. OnCreate
 * makes land and sky as children, so FollowCamera moves and scales both through their parent.
 * Clouds() only returns a mesh, which its caller has to place.
 */
#include "map/look/Backdrop.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "map/mesh/MapMesh.h"
#include "map/tile/Dice.h"

#include <cmath>

namespace maps {

using namespace engine;

namespace {

// Lengths here are in shares of the distance to the horizon, and bearings in turns.

Vec3 Around(float bearing, float radius, float height) {
    // Bearing 0 points along +z and 0.25 along +x.
    return {std::sin(2 * pi * bearing) * radius, height, std::cos(2 * pi * bearing) * radius};
}

MapVertex Painted(Vec3 position, Paint paint, float light) {
    return {.position = position, .paint = paint, .light = light};
}

/// A ring that faces the middle, between two edges that are functions of the bearing.
void AddBand(MapMesh& mesh, int steps, const auto& low, const auto& high) {
    for (int step = 0; step < steps; ++step) {
        // The last step ends at bearing 0 instead of 1, so that the ring closes on exactly the
        // points it began with: of 200 steps, the last runs from 0.995 to 0.
        const float left = float(step) / float(steps), right = float((step + 1) % steps) / float(steps);
        mesh.AddFace({low(left), low(right), high(right), high(left)});
    }
}

auto Hoop(float radius, float height, Paint paint, float light) {
    return [=](float bearing) { return Painted(Around(bearing, radius, height), paint, light); };
}

void AddHills(MapMesh& mesh, Paint paint, float radius, float height, float phase) {
    const auto crest = [=](float bearing) {
        // Whole numbers of waves in a turn bring the crest back to its first height where the ring
        // closes. The rise stays between 0.17 and 1.07, so no hill dips below the ground.
        const auto wave = [&](float count) { return std::sin(2 * pi * (bearing + phase) * count + count); };
        const float rise = 0.62f + 0.2f * wave(7) + 0.17f * wave(17) + 0.08f * wave(29);
        return Painted(Around(bearing, radius, height * rise), paint, rise);
    };
    AddBand(mesh, 200, Hoop(radius, 0, paint, 0), crest);
}

/// A flat shape that faces the middle: a fan over `outline`, which is given across and up from `center`.
void AddCutout(MapMesh& mesh, Vec3 center, std::span<const Vec2> outline, Paint paint, const auto& lightAt) {
    // `center` must not lie on the y axis, where this product is zero and gives no direction.
    const Vec3 across = Normalized(glm::cross(axis::up, center));
    const uint32_t first = mesh.VertexCount();
    for (const Vec2& point : outline)
        mesh.Add(Painted(center + across * point.x + axis::up * point.y, paint, lightAt(point)));
    // A fan fills convex outlines, which both callers give, running counterclockwise as seen
    // across and up. The other direction would flip the face.
    for (uint32_t i = 2; i < outline.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i - 1});
}

void AddStars(MapMesh& mesh) {
    Dice dice{1};
    for (int star = 0; star < 520; ++star) {
        const auto bearing = float(dice.Between(0, 1)), height = float(dice.Between(0.08, 0.36));
        const auto brightness = float(dice.Between(0, 1));
        const float size = 0.0016f + 0.0018f * brightness * brightness;
        const Vec2 outline[] = {{0, -size}, {size, 0}, {0, size}, {-size, 0}};
        // Higher stars stand closer to the axis, to stay inside the leaning sky: at height 0.36 a
        // star is 0.872 out and the sky about 0.91.
        AddCutout(mesh, Around(bearing, 0.98f - 0.3f * height, height), outline, Paint::Star,
                  [=](Vec2) { return brightness; });
    }
}

MeshPtr Sky() {
    // Even the middle of a side of this ring is 0.995 out at the ground, still behind the far
    // hills at 0.98.
    constexpr int steps = 32;
    MapMesh mesh;
    // The nearest first, since what is hidden costs little.
    AddHills(mesh, Paint::NearHills, 0.96f, 0.05f, 0);
    AddHills(mesh, Paint::FarHills, 0.98f, 0.088f, 0.37f);
    AddStars(mesh);
    AddBand(mesh, steps, Hoop(1, 0, Paint::SkyLow, 0), Hoop(0.99f, 0.09f, Paint::SkyLow, 1));
    // The shade of SkyHigh is the sun tone of SkyLow at either hour, so the two bands join without
    // an edge at height 0.09.
    AddBand(mesh, steps, Hoop(0.99f, 0.09f, Paint::SkyHigh, 0), Hoop(0.9f, 0.4f, Paint::SkyHigh, 1));
    // The upper hoop has radius 0, which closes the sky in a point.
    AddBand(mesh, steps, Hoop(0.9f, 0.4f, Paint::SkyHigh, 1), Hoop(0, 1, Paint::SkyHigh, 1));
    return Mesh::Create(std::move(mesh));
}

MeshPtr Land() {
    MapMesh mesh;
    const auto corner = [](float x, float z) { return Painted({x, 0, z}, Paint::Lawn, 1); };
    mesh.AddFace({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    return Mesh::Create(std::move(mesh));
}

/// Domes of different sizes on one flat base.
void AddCloud(MapMesh& mesh, Vec3 center, float size, Dice& dice) {
    for (const float place : {-1.5f, -0.75f, 0.15f, 0.95f, 1.6f}) {
        // Domes shrink away from the middle of the cloud: the factor is 0.55 at place -1.5 and
        // nearly 1 at 0.15.
        const float radius = size * float(dice.Between(0.85, 1.15)) * (1 - 0.2f * place * place);
        std::vector<Vec2> outline;
        for (int step = 0; step <= 11; ++step) {
            // The arc starts 0.4 radians below the circle's middle and ends as far below it on the
            // other side. Adding sin(0.4) then lifts both ends to height 0, the base that all
            // domes share.
            const float angle = -0.4f + (pi + 0.8f) * float(step) / 11;
            outline.emplace_back(place * size + radius * std::cos(angle), radius * (std::sin(angle) + std::sin(0.4f)));
        }
        AddCutout(mesh, center, outline, Paint::Cloud, [=](Vec2 point) { return point.y / size; });
    }
}

} // namespace

MeshPtr Backdrop::Clouds() {
    constexpr int count = 22;
    MapMesh mesh;
    Dice dice{2};
    for (int cloud = 0; cloud < count; ++cloud) {
        // Each cloud keeps to the first half of its own share of the turn, so the centres of
        // neighbours are at least half a share apart.
        const float bearing = float(cloud + dice.Between(0, 0.5)) / count;
        const auto height = float(cloud % 2 == 0 ? dice.Between(0.085, 0.105) : dice.Between(0.12, 0.19));
        AddCloud(mesh, Around(bearing, 0.9f, height), float(dice.Between(0.014, 0.027)), dice);
    }
    return Mesh::Create(std::move(mesh));
}

void Backdrop::OnCreate() {
    Object().AddChild("Land").Add<MeshRenderer>(Land(), _style.ground);
    Object().AddChild("Sky").Add<MeshRenderer>(Sky(), _style.sky);
    // After whatever moves the camera in a late frame.
    Scene::Current().Join(Phase::Effects, Bind(this, &Backdrop::FollowCamera));
}

void Backdrop::FollowCamera() {
    if (!IsLive() || !_camera) return;
    // Dropping the camera's height keeps the land at y = 0.
    Pose().SetPosition(_camera->Pose().Position() * Vec3(1, 0, 1));
    Pose().SetLocalScale(_camera->fog.end);
    // For a camera above the ground, no point of the sky is farther off than its foot. With the
    // fog ending at 300 and the camera 400 up, the foot is 500 away and the plane lies at 501.
    _camera->farPlane = std::hypot(_camera->fog.end, _camera->Pose().Position().y) + 1;
}

} // namespace maps
