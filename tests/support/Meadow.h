// A typical 3D scene, to look at and to measure: sky, fog, trees, crystals, particles and a creature.
#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace support {

// Builds the whole scene when constructed, in the engine's current scene: camera, sky, ground,
// fourteen trees, two crystals, and a creature in the middle. The fixed random seeds give the same
// picture on each run, so shots and measurements can be compared. The camera and the creature stay
// reachable for the user of the class, and Place can add further models.
class Meadow {
public:
    static engine::GameObject& Place(std::string_view path, engine::Vec3 position, float yaw, float scale = 1,
                                     float shadow = 0.55f) {
        const engine::ModelPtr model = engine::Model::Load(path);
        // Checked before the model's name is used, so a missing resource ends in a clear message
        // and not in a null access.
        if (!model) throw std::runtime_error("the resources have not been built");
        auto& object = engine::GameObject::Create(model->Name(), [&](auto& root) { model->BuildInto(root); });
        object.Pose().SetPosition(position);
        object.Pose().SetEuler({0, yaw, 0});
        object.Pose().SetLocalScale(scale);
        object.Add<engine::BlobShadow>(shadow);
        return object;
    }

    Meadow() {
        using namespace engine;
        camera.Pose().SetPosition({0, 1.7f, -3.6f});
        camera.Pose().LookAt({0, 0.95f, 0});
        camera.fog = {.enabled = true, .color = Color::Hex(0xD5EEF2), .start = 7, .end = 60};
        GameObject::Create("Sky").Add<MeshRenderer>(Mesh::Sphere(), Material::Create("Sky"));
        GameObject::Create("Ground").Add<MeshRenderer>(Ground(), Material::Create("Lit"));

        // Each tree draws its sideways offset first and its scale second. Adding, removing or
        // reordering a draw changes the trees that follow.
        Random random(3);
        for (int i = 0; i < 14; ++i) {
            // Trees alternate left and right, with growing gaps: the first stands at depth 7 on
            // the left, the last at 7 + 169 * 0.2 = 40.8 on the right, well inside the fog's
            // range.
            const float depth = 7 + float(i * i) * 0.2f, side = i % 2 == 0 ? -1 : 1;
            const float x = side * depth * random.Range(0.14f, 0.42f);
            Place("Models/Tree", {x, 0, depth}, float(i) * 50, random.Range(0.85f, 1.2f), 1.5f);
        }
        Place("Models/Crystal", {-1.5f, 0, 3.6f}, 20, 0.7f);
        Place("Models/Crystal", {1.25f, 0, 2.2f}, 70).Add<ParticleSystem>(Sparkles());
    }

    // Initialized before the constructor's body, which already positions this camera.
    engine::Camera& camera = engine::GameObject::Create("Camera").Add<engine::Camera>();
    engine::GameObject& creature = Place("monsters/models/MONSTER_FIRE_2", engine::Vec3(0), 205);

private:
    /// Rings of mottled grass, paler in the middle.
    static engine::MeshPtr Ground() {
        using namespace engine;
        constexpr uint32_t rings = 14, sectors = 20;
        Random random(1);
        MeshData data;
        for (uint32_t ring = 0; ring <= rings; ++ring)
            for (uint32_t sector = 0; sector < sectors; ++sector) {
                // Rings widen outwards: ring 0 has radius 0, so its 20 points all lie in the
                // centre, ring 1 has 0.45 and ring 14 about 181.
                const float radius = std::pow(1.45f, float(ring)) - 1;
                data.positions.push_back(AngleAxis(360.0f * float(sector) / sectors, axis::up) * Vec3(0, 0, radius));
                const float shade = ring < 3 ? 0 : random.Range(0.3f, 1);
                data.colors.emplace_back(Lerp(Vec4(166, 208, 102, 255), Vec4(108, 180, 86, 255), shade));
                // The remainder closes the ring: after sector 19 comes sector 0, so the last quad
                // shares its edge with the first.
                const uint32_t here = ring * sectors + sector, next = ring * sectors + (sector + 1) % sectors;
                // The outermost ring only supplies points, as there is no ring beyond it to join
                // to.
                if (ring < rings)
                    data.indices.insert(data.indices.end(),
                                        {here, here + sectors, next + sectors, here, next + sectors, next});
            }
        return Mesh::Create(std::move(data));
    }

    static engine::ParticleSettings Sparkles() {
        return {.prewarm = true,
                .rate = 9,
                .shape = engine::ParticleShape::Ring,
                .radius = 0.55f,
                .lifetime = {1.6f, 2.4f},
                .velocity = {0, 0.8f, 0},
                .orbit = 50,
                .size = {0.14f, 0.32f},
                .otherColor = engine::Color::Hex(0xFFE9A0),
                .sprite = engine::ParticleSprite::Spark};
    }
};

} // namespace support
