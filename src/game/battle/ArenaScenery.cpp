/*
 * Builds the battle backdrop under one Scenery child: generated ground, pillars and boulders,
 * loaded trees and crystals, a sky and drifting particles. The mesh builders fill positions,
 * colors and triangle indices, then call AddNormals before handing the data to Mesh::Create.
 * BuildArenaScenery places the results. Random sources have fixed seeds, so adding or removing a
 * draw changes the look of whatever is drawn after it.
 */
#include "game/battle/ArenaScenery.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace KorvelithGo {
namespace {

using Rgb = glm::u8vec4;

// Clamping lets callers pass weights outside 0 to 1. Ground's ring 8 can reach 1/12 - 0.12, about
// -0.04, which gives pure grass, and its outermost rings go past 1, which gives the deep color.
Rgb Mix(Rgb a, Rgb b, float t) {
    return Rgb(glm::mix(glm::vec4(a), glm::vec4(b), std::clamp(t, 0.0f, 1.0f)));
}

/// Smooth normals, from the faces around each point.
void AddNormals(MeshData& data) {
    data.normals.assign(data.positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // large faces weigh more in the sum. The order of a, b and c decides which way the normal
        // points.
        const Vec3 face = glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
        data.normals[a] += face;
        data.normals[b] += face;
        data.normals[c] += face;
    }
    // A point with no face, or whose faces cancel out, has a zero sum that cannot be normalized,
    // so it gets straight up.
    for (Vec3& normal : data.normals)
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
}

/// Grass in rings, darker outward, with a pale trodden circle of flagstones where the fighters stand.
MeshPtr Ground() {
    constexpr uint32_t rings = 22, sectors = 36;
    Random random(5);
    MeshData data;
    const Rgb stone(226, 214, 186, 255), joint(196, 182, 150, 255), grass(150, 202, 96, 255), deep(96, 160, 78, 255);
    for (uint32_t ring = 0; ring <= rings; ++ring)
        for (uint32_t sector = 0; sector < sectors; ++sector) {
            // Rings are 0.7 apart up to ring 7 and then widen by a power of 1.33. Both formulas
            // give 4.9 at ring 7, so there is no gap: ring 8 lies at 5.23 and ring 22 at about 76.
            const float radius = ring < 8 ? float(ring) * 0.7f : 4.9f + std::pow(1.33f, float(ring - 7)) - 1;
            // Odd rings are turned by half a sector, 5 of 10 degrees, so the stones are staggered
            // like brickwork.
            const float turn = 360.0f * (float(sector) + (ring % 2 ? 0.5f : 0)) / sectors;
            Vec3 point = AngleAxis(turn, axis::up) * Vec3(0, 0, radius);
            // The ground stays level through ring 9, a radius of about 5.7, and roughens outward
            // to at most 0.31 at ring 22.
            point.y = ring > 9 ? random.Range(0.0f, 0.12f) * float(ring - 9) * 0.2f : 0;
            // The center lies at z = 3, the same offset the pillar ring uses in BuildArenaScenery;
            // move both together.
            data.positions.push_back(point + Vec3(0, 0, 3));
            Rgb color;
            if (ring < 7)
                color = Mix(stone, joint, (ring + sector) % 3 == 0 ? 0.8f : random.Range(0.0f, 0.3f));
            else if (ring == 7)
                color = Mix(joint, grass, 0.5f);
            else
                color = Mix(grass, deep, float(ring - 7) / 12 + random.Range(-0.12f, 0.12f));
            data.colors.push_back(color);
            // The modulo joins the last sector to the first, so sector 35 connects back to 0 and
            // the ring closes.
            const uint32_t here = ring * sectors + sector, next = ring * sectors + (sector + 1) % sectors;
            if (ring < rings)
                data.indices.insert(data.indices.end(),
                                    {here, here + sectors, next + sectors, here, next + sectors, next});
        }
    AddNormals(data);
    return Mesh::Create(std::move(data));
}

/// A lumpy stone, its faces catching the light unevenly.
MeshPtr Boulder(uint32_t seed, Rgb color) {
    constexpr uint32_t rows = 7, columns = 10;
    Random random(seed);
    MeshData data;
    for (uint32_t row = 0; row <= rows; ++row)
        for (uint32_t column = 0; column < columns; ++column) {
            const float lat = 3.14159f * float(row) / rows, lon = 6.28318f * float(column) / columns;
            // The ten points of a pole row share one spot, so they must not be bumped separately
            // or the stone would tear open there.
            const float bump = row == 0 || row == rows ? 1 : random.Range(0.82f, 1.12f);
            Vec3 point(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
            point *= bump;
            // The top pole ends at 1.15 and the bottom pole at -0.25, before Place scales them.
            point.y = point.y * 0.7f + 0.45f; // flat below, sunk a little into the ground
            data.positions.push_back(point);
            // Height pales the color: the top pole gets a weight of at least 0.29, while the
            // underside stays near the base color.
            data.colors.push_back(Mix(color, Rgb(255, 250, 236, 255), point.y * 0.25f + random.Range(0.0f, 0.1f)));
            const uint32_t here = row * columns + column, next = row * columns + (column + 1) % columns;
            // This winding makes the normals point outward; swapping two indices of a triangle
            // would turn its normal inward.
            if (row < rows)
                data.indices.insert(data.indices.end(),
                                    {here, next, next + columns, here, next + columns, here + columns});
        }
    AddNormals(data);
    return Mesh::Create(std::move(data));
}

/// An octagonal column on a square plinth, fluted by its shading, with a capital or a broken top.
MeshPtr Pillar(float height, bool broken, uint32_t seed) {
    constexpr uint32_t sides = 8;
    Random random(seed);
    MeshData data;
    const Rgb light(240, 232, 212, 255), shade(200, 188, 166, 255), moss(136, 176, 96, 255);
    // Rings of (height, radius): plinth, shaft, capital.
    std::vector<std::pair<float, float>> rings = {{0, 0.62f}, {0.28f, 0.62f}, {0.3f, 0.42f}};
    // Five rings carry the shaft up to height - 0.4 while the radius narrows from 0.42 to 0.39. At
    // height 3.1 they run from 0.78 to 2.7, and the capital follows at 2.85 and 3.1.
    for (int i = 1; i <= 5; ++i)
        rings.emplace_back(0.3f + (height - 0.7f) * float(i) / 5, 0.42f - 0.03f * float(i) / 5);
    if (broken) {
        rings.emplace_back(height - 0.2f, 0.36f);
    } else {
        rings.emplace_back(height - 0.25f, 0.52f);
        rings.emplace_back(height, 0.58f);
    }
    for (size_t r = 0; r < rings.size(); ++r)
        for (uint32_t side = 0; side < sides; ++side) {
            // The offset of 0.39 is about half of one side's angle, so flat faces rather than
            // edges look along the axes.
            const float angle = 6.28318f * float(side) / sides + 0.39f;
            float y = rings[r].first;
            // Only the rim of a broken pillar is jagged; the rings below stay level.
            if (broken && r + 1 == rings.size()) y += random.Range(-0.25f, 0.2f);
            data.positions.emplace_back(std::cos(angle) * rings[r].second, y, std::sin(angle) * rings[r].second);
            Rgb color = Mix(light, shade, side % 2 ? 0.55f : random.Range(0.0f, 0.2f));
            if (r < 3) color = Mix(color, moss, 0.35f);
            data.colors.push_back(color);
        }
    // One extra point in the middle of the last ring serves the fan that closes the top. The
    // underside is left open, as it rests on the ground.
    const uint32_t top = uint32_t(data.positions.size());
    data.positions.emplace_back(0, rings.back().first, 0);
    data.colors.push_back(light);
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t side = 0; side < sides; ++side) {
            const uint32_t here = r * sides + side, next = r * sides + (side + 1) % sides;
            data.indices.insert(data.indices.end(), {here, next, next + sides, here, next + sides, here + sides});
        }
    const uint32_t last = uint32_t(rings.size() - 1) * sides;
    for (uint32_t side = 0; side < sides; ++side)
        data.indices.insert(data.indices.end(), {last + side, top, last + (side + 1) % sides});
    AddNormals(data);
    return Mesh::Create(std::move(data));
}

GameObject& Place(GameObject& root, std::string name, MeshPtr mesh, const MaterialPtr& material, Vec3 at, float yaw,
                  float scale, float shadow) {
    GameObject& object = root.AddChild(std::move(name));
    object.Add<MeshRenderer>(std::move(mesh), material);
    object.Pose().SetLocalPosition(at);
    object.Pose().SetLocalEuler({0, yaw, 0});
    object.Pose().SetLocalScale(scale);
    if (shadow > 0) object.Add<BlobShadow>(shadow);
    return object;
}

void PlaceModel(GameObject& root, std::string_view path, Vec3 at, float yaw, float scale, float shadow) {
    const ModelPtr model = Model::Load(path);
    // A model that fails to load is skipped, and the rest of the scenery is still built.
    if (!model) return;
    GameObject& object = root.AddChild(model->Name(), [&](GameObject& made) { model->BuildInto(made); });
    object.Pose().SetLocalPosition(at);
    object.Pose().SetLocalEuler({0, yaw, 0});
    object.Pose().SetLocalScale(scale);
    object.Add<BlobShadow>(shadow);
}

ParticleSettings Motes() {
    return {.prewarm = true,
            .rate = 6,
            .shape = ParticleShape::Box,
            .box = {12, 2, 10},
            .lifetime = {3, 5},
            .velocity = {0.1f, 0.25f, 0},
            .size = {0.05f, 0.12f},
            .color = Color::Hex(0xFFF4C8),
            .sprite = ParticleSprite::Glow};
}

} // namespace

void BuildArenaScenery(GameObject& root) {
    GameObject& scenery = root.AddChild("Scenery");
    scenery.AddChild("Sky").Add<MeshRenderer>(Mesh::Sphere(), Material::Create("Sky"));
    const MaterialPtr lit = Material::Create("Lit");
    scenery.AddChild("Ground").Add<MeshRenderer>(Ground(), lit);

    // A half ring of pillars behind the defender, some whole, some fallen to stumps, framing the fight.
    Random random(11);
    for (int i = 0; i < 7; ++i) {
        // The seven turns run from -75 to 75 degrees in steps of 25, so pillar 3 stands straight
        // behind the center at z = 9.4.
        const float turn = -75 + 25.0f * float(i);
        const Vec3 at = AngleAxis(turn, axis::up) * Vec3(0, 0, 6.4f) + Vec3(0, 0, 3);
        const bool broken = i == 1 || i == 4 || i == 6;
        // Whole pillars draw no random height, so changing which ones are broken also shifts the
        // later draws.
        const float height = broken ? random.Range(1.1f, 1.8f) : 3.1f;
        Place(scenery, "Pillar", Pillar(height, broken, uint32_t(20 + i)), lit, at, random.Range(0.0f, 45.0f), 1, 1.2f);
    }
    const Rgb rocks[] = {Rgb(170, 160, 150, 255), Rgb(150, 146, 140, 255), Rgb(186, 172, 150, 255)};
    const Vec3 boulders[] = {{-3.6f, 0, 1.5f}, {3.9f, 0, 2.4f}, {-4.8f, 0, 6.8f}, {4.6f, 0, 7.6f}, {-2.2f, 0, 9.8f}};
    for (size_t i = 0; i < std::size(boulders); ++i)
        Place(scenery, "Boulder", Boulder(uint32_t(40 + i), rocks[i % 3]), lit, boulders[i], float(i) * 40,
              random.Range(0.45f, 0.85f), 1.1f);
    for (int i = 0; i < 12; ++i) {
        // Even trees go left and odd ones right, with depth growing from 9 to 24.4, so they form
        // two receding rows.
        const float side = i % 2 ? 1 : -1, depth = 9 + float(i) * 1.4f;
        PlaceModel(scenery, "Models/Tree", {side * random.Range(5.5f, 9.0f), 0, depth}, float(i) * 47,
                   random.Range(0.9f, 1.3f), 1.5f);
    }
    PlaceModel(scenery, "Models/Crystal", {-2.9f, 0, 5.2f}, 20, 0.55f, 0.5f);
    PlaceModel(scenery, "Models/Crystal", {3.1f, 0, 5.8f}, 80, 0.45f, 0.5f);
    scenery.AddChild("Motes").Add<ParticleSystem>(Motes());
    // The child is fetched by name because the chained call above keeps no reference to it.
    scenery.Find("Motes")->Pose().SetLocalPosition({0, 1.2f, 4});
}

} // namespace KorvelithGo
