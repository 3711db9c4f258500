/*
 * Sets up a figure from its species and places parts on it. A probe is cast through the clay to a
 * spot of skin, a motif is turned to that spot, and the result joins the trimmings, bound to a
 * bone or to the clay's binding there. The clay, probes and parent bones must therefore be ready
 * first.
 */
#include "tools/art/creatures/Figure.h"

#include <algorithm>

namespace art {

// Keeps a reference to the row, which must outlive the figure.
Figure::Figure(const Species& row) : species(row), colors(row.colors), model(row.type) {
    // The young are pastel, and ripen into the family's colour.
    colors.coat = Deep(colors.coat, Grown(0, 0.3f) * std::max({colors.coat.r, colors.coat.g, colors.coat.b}) * 0.7f)
                      .Lighter(Grown(0.14f, 0));
    coat = Rising(0, Deep(colors.coat, 0.3f), 0.9f, colors.coat.Lighter(0.06f));
    rig.motion = model.AddBone("Motion", Vec3(0));
}

Clay::Spot Figure::OnBack(float along, float aside) const {
    const Vec3 direction = Normalized(Lerp(nape.direction, rump.direction, along));
    return On({Lerp(nape.from, rump.from, along), direction * std::cos(aside) + axis::right * std::sin(aside)});
}

std::array<int, 2> Figure::AddBonePair(const std::string& name, Vec3 position, int parent) {
    return {model.AddBone(name + "R", position, parent), model.AddBone(name + "L", OnSide(position, -1), parent)};
}

// The first call fixes the bone at the tailRoot of that moment; later calls return the same one.
int Figure::TailBone() {
    if (!rig.tail) rig.tail = model.AddBone("Tail", tailRoot, rig.body);
    return *rig.tail;
}

void Figure::Attach(const Mesh& mesh, Vec3 anchor) {
    trimmings += mesh.Bound(clay.BindingAt(anchor));
}

void Figure::Pin(const Mesh& motif, const Clay::Spot& spot) {
    const Mesh flat = motif.Moved(-motif.Extent().Center()).Scaled({1, 1, 0.7f});
    Attach(flat.Turned(LookRotation(spot.normal)).Moved(spot.position + spot.normal * 0.012f), spot.position);
}

void Figure::AttachPair(const Mesh& mesh, const std::array<int, 2>& bones) {
    trimmings += mesh.Bound(bones[0]) + mesh.Scaled({-1, 1, 1}).Bound(bones[1]);
}

// Casts each vertex along the spot's one normal, from 0.3 head radii below the skin, so the
// outline stays undistorted when seen along that normal.
Mesh Figure::Decal(Mesh flat, const Clay::Spot& spot) const {
    const Quat frame = LookRotation(spot.normal);
    const Vec3 below = spot.position - spot.normal * HeadRadius() * 0.3f;
    for (Vertex& vertex : flat.vertices) {
        const Clay::Spot skin = clay.Exit(below + frame * Vec3(Vec2(vertex.position), 0), spot.normal);
        vertex.position = skin.position + spot.normal * vertex.position.z;
        vertex.normal = Normalized(skin.normal + Vec3(0, 0.5f, 0.7f));
    }
    return flat;
}

// Removes from `facing` its part along `up`. Nothing is left if the two are parallel, so callers
// must pass a facing that differs from the direction.
Mesh Stood(const Mesh& motif, Vec3 position, Vec3 direction, Vec3 facing) {
    const Vec3 up = Normalized(direction);
    return motif.Transformed(Compose(position, LookRotation(facing - up * glm::dot(facing, up), up), Vec3(1)));
}

} // namespace art
