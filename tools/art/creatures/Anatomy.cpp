/*
 * Builds a creature's body piece by piece on a shared Figure. The trunk comes first: it creates
 * the body bone and sets the anchor points that heads, limbs and belly paint are measured from.
 * Soft parts go into the clay as forms with a blend width and a bone, thin legs are added to the
 * trimmings as finished meshes, and the belly colour is laid on the clay as stains. Later calls
 * overwrite the default anchors, such as those of tail and hand, with the real positions.
 */
#include "tools/art/creatures/Anatomy.h"

#include "tools/art/Shapes.h"

#include <algorithm>

namespace art {

// Records the trunk without adding clay, for callers that shape it themselves. The rig's hovers
// flag and motion bone must be set before, as the body bone is made from them.
void SetTrunk(Figure& f, Vec3 center, Vec3 radii) {
    f.trunk = {center, radii};
    // A walker pivots low in the trunk, 0.8 of its half height below the centre, and a hovering
    // one about the centre itself.
    f.rig.body = f.model.AddBone("Body", center - Vec3(0, radii.y * (f.rig.hovers ? 0 : 0.8f), 0), f.rig.motion);
    f.nape = {center, {0, 1, -0.75f}};
    f.rump = {center, {0, -0.1f, -1}};
    f.chest = {center, axis::forward};
    f.tailRoot = f.tailTip = center + radii * Vec3(0, -0.35f, -0.8f);
    f.shoulder = center + radii * Vec3(0.6f, 0.4f, -0.45f);
    f.hand = center + radii * Vec3(1.1f, -0.2f, 0.6f);
}

// The pitch tilts the clay alone; the stored radii and the anchors stay those of the level trunk.
void AddTrunk(Figure& f, Vec3 center, Vec3 radii, float pitch) {
    SetTrunk(f, center, radii);
    f.clay.Add(Form::Egg(center, radii, FromEuler({pitch, 0, 0})), f.coat, 0.05f, f.rig.body);
}

// For creatures without a separate head: the trunk is used as the head and both share one bone, so
// whatever is tied to the head moves with the body. Needs the trunk to be set.
void PutFaceOnTrunk(Figure& f, float faceScale) {
    f.head = f.trunk;
    f.rig.head = f.rig.body;
    f.neck = {f.trunk.center - Vec3(0, f.trunk.radii.y * 0.62f, 0), f.trunk.radii * 0.86f};
    f.chest.direction = {0, -0.75f, 1};
    f.nape.direction = {0, 1, -0.25f};
    f.shoulder = f.trunk.center + f.trunk.radii * Vec3(0.8f, 0.05f, -0.3f);
    f.face = {26, 6, faceScale, Figure::Probe{f.head.center, Heading(0, -10) * f.head.radii}};
}

void AddHead(Figure& f, Vec3 center, float radius, float blend, Vec3 shape) {
    const Vec3 radii = shape * f.headShape * radius * f.Grown(1, 1.07f);
    f.head = {center, radii};
    f.neck = {center - Vec3(0, radii.y * 0.92f, radius * 0.08f), Vec3(radius * 0.66f)};
    f.rig.head = f.model.AddBone("Head", center - Vec3(0, radii.y * 0.7f, radius * 0.1f), f.rig.body);
    f.clay.Add(Form::Egg(center, radii), f.coat, blend, f.rig.head);
    // A second egg fills out the cheeks. It is 3 percent wider but ends at 0.27 + 0.64 = 0.91 of
    // the half height below the centre, so the chin gets no longer.
    f.clay.Add(Form::Egg(center + radii * Vec3(0, -0.27f, 0.06f), radii * Vec3(1.03f, 0.64f, 0.9f)), f.coat, 0.03f,
               f.rig.head);
    f.face.mouth = {center, Heading(0, -19) * radii};
}

// Each point holds a position and, in w, the thickness there. The first limb melts into the body
// by firstBlend, the rest barely blend. Fewer than two points add nothing.
void AddChain(Figure& f, const std::vector<Vec4>& points, int bone, float firstBlend) {
    for (size_t i = 1; i < points.size(); ++i)
        f.clay.Add(Form::Limb(points[i - 1], points[i - 1].w, points[i], points[i].w), f.coat,
                   i == 1 ? firstBlend : 0.008f, bone);
}

// The path needs at least two points, and the last two must differ, since the tail's direction is
// taken from them.
void EndInTail(Figure& f, const std::vector<Vec4>& path, float blend) {
    f.tailRoot = path.front();
    AddChain(f, path, f.TailBone(), blend);
    f.tailTip = path.back();
    f.tailDirection = Normalized(Vec3(path.back() - path[path.size() - 2]));
}

void PaintBelly(Figure& f, Vec3 offset, Vec3 size) {
    f.clay.Stain(Form::Egg(f.trunk.center + f.trunk.radii * offset, f.trunk.radii * size), f.colors.belly);
}

void PaintThroat(Figure& f, const std::vector<Vec4>& path) {
    std::vector<Form> forms;
    // The stain's limb is thinner than the neck but pushed forward by 0.62 of its thickness, so it
    // reaches 1.4 ahead and only 0.16 behind the middle: the front is coloured and the back is
    // not.
    const auto ahead = [&](size_t i) { return Vec3(path[i]) + Vec3(0, -0.1f, 0.62f) * path[i].w; };
    for (size_t i = 1; i < path.size(); ++i)
        forms.push_back(Form::Limb(ahead(i - 1), path[i - 1].w * 0.78f, ahead(i), path[i].w * 0.78f));
    f.clay.Stain(forms, f.colors.belly);
}

void PaintUnderside(Figure& f, float height) {
    // The border drops towards the sides and the rear: at x = 0.2 and z = -0.3 it lies 0.02 +
    // 0.081, about 0.1, below the given height.
    f.clay.Stain(
        [height](Vec3 p) { return p.y - height + 0.5f * p.x * p.x + 0.9f * std::min(p.z, 0.0f) * std::min(p.z, 0.0f); },
        f.colors.belly);
}

void AddLegs(Figure& f, Vec3 hip, float thigh, Vec2 foot, float radius) {
    for (const float side : bothSides) {
        const Vec3 ankle(foot.x * side, radius, foot.y);
        f.clay.Add(Form::Limb(OnSide(hip, side), thigh, ankle, radius * 0.92f), f.coat, 0.045f, f.rig.motion);
        // The sole comes out at ground level: the ankle is one radius up, and the egg reaches 0.3
        // + 0.72 = 1.02 radii below it.
        f.clay.Add(Form::Egg(ankle + Vec3(0, -0.3f, 0.35f) * radius, Vec3(1.08f, 0.72f, 1.35f) * radius), f.coat, 0.02f,
                   f.rig.motion);
    }
}

// The bones are in the order of bothSides, so the index i picks matching side and bone.
void AddArms(Figure& f, Vec3 shoulder, float upper, Vec3 hand, float lower) {
    f.rig.arms = f.AddBonePair("Arm", shoulder, f.rig.body);
    f.hand = hand;
    for (int i = 0; i < 2; ++i)
        f.clay.Add(Form::Limb(OnSide(shoulder, bothSides[i]), upper, OnSide(hand, bothSides[i]), lower), f.coat, 0.03f,
                   (*f.rig.arms)[i]);
}

void AddBirdLegs(Figure& f, float apart, float height, float thickness) {
    const Mesh toe =
        Tube({{0, thickness, 0, thickness * 1.1f}, {0, thickness * 0.9f, thickness * 3.2f, thickness * 0.9f}}, 5);
    // One toe points ahead and a mirrored pair at 42 degrees joins it, three to a foot.
    const Mesh leg = Tube({{0, thickness, 0, thickness}, {0, height, -0.02f, thickness}}, 5) + toe +
                     toe.Turned(Vec3(0, 42, 0)).Paired();
    f.trimmings +=
        leg.Turned(Vec3(0, 12, 0)).Moved({apart, 0, 0.02f}).Paired().Painted(f.colors.trim).Bound(f.rig.motion);
}

void AddInsectLegs(Figure& f, float spread) {
    const auto [center, radii] = f.trunk;
    for (const float row : {-1.0f, 0.0f, 1.0f}) {
        const Vec3 hip = center + radii * Vec3(0.55f, -0.55f, row * 0.42f), out = Heading(90 - row * 38) * spread;
        // The toe's height is fixed at 0.03, so the feet meet the ground however high the trunk
        // is.
        const Vec3 knee = hip + out * 0.8f - Vec3(0, 0.02f, 0), toe = Vec3(hip.x, 0.03f, hip.z) + out * 1.25f;
        const Mesh leg = Tube(Spline<Vec4>({{hip, 0.04f}, {knee, 0.046f}, {toe, 0.036f}}, 2), 6);
        const Paint paint = Rising(0, Lerp(f.colors.coat, f.colors.belly, 0.6f), knee.y, f.colors.coat);
        f.trimmings += leg.Paired().Painted(paint).Bound(f.rig.motion);
    }
}

void AddStubs(Figure& f, float size) {
    const Vec3 shoulder = f.trunk.center + f.trunk.radii * Vec3(0.85f, -0.2f, 0.2f);
    AddArms(f, shoulder, size, shoulder + Vec3(1.9f, -0.7f, 0.7f) * size * f.Grown(1, 1.35f),
            size * f.Grown(0.85f, 1.05f));
}

} // namespace art
