/*
 * Builds the skeleton in a model and binds meshes to it: the constructor keeps each new bone's
 * index in a field, and Jointed takes two such indices to blend a mesh between their bones.
 */
#include "tools/art/figures/Rig.h"

namespace art {

Rig::Rig(Model& model, bool withStaff) : hasStaff(withStaff) {
    // Positions are in the model's space, not relative to the parent. A parent has to be added
    // before its children, which need its index.
    hips = model.AddBone("Hips", {0, 0.58f, 0});
    chest = model.AddBone("Chest", {0, 0.7f, 0}, hips);
    head = model.AddBone("Head", {0, 1, 0}, chest);
    eyes = model.AddBone("Eyes", {0, 1.21f, 0.28f}, head);
    tip = model.AddBone("Tip", {0, 1.62f, -0.2f}, head);
    tresses = model.AddBone("Tresses", {0, 1.15f, 0}, head);
    pack = model.AddBone("Pack", {0, 0.92f, -0.18f}, chest);
    for (const int side : {0, 1}) {
        const std::string letter = side ? "R" : "L";
        const float x = Sign(side) * legSpacing;
        arms[side] = model.AddBone("Arm" + letter, Shoulder(side), chest);
        forearms[side] = model.AddBone("Forearm" + letter, Elbow(side), arms[side]);
        thighs[side] = model.AddBone("Thigh" + letter, {x, 0.56f, 0}, hips);
        shins[side] = model.AddBone("Shin" + letter, {x, kneeHeight, 0}, thighs[side]);
    }
}

Vec3 Rig::Shoulder(int side) const {
    return {Sign(side) * 0.17f, 0.89f, 0};
}

Vec3 Rig::Elbow(int side) const {
    return {Sign(side) * 0.29f, 0.75f, 0};
}

Vec3 Rig::Hand(int side) const {
    // The staff hand needs no Sign, since only the right side carries.
    return Carries(side) ? Vec3(0.43f, 0.7f, 0.17f) : Vec3(Sign(side) * 0.385f, 0.565f, 0.05f);
}

Mesh Jointed(Mesh mesh, int first, float from, int second, float to) {
    for (Vertex& vertex : mesh.vertices) {
        const float share = Ramp(vertex.position.y, from, to);
        // The weights add up to 1, and halfway each bone has 0.5, so the mesh bends smoothly at
        // the joint.
        vertex.binding = {{first, second}, {1 - share, share, 0, 0}};
    }
    return mesh;
}

} // namespace art
