/*
 * Gives the head its face. Snouts are shaped from clay or added as trimmings, while eyes, mouths,
 * nostrils and blush are drawn flat in units of about one eye or mouth, stacked in thin layers,
 * scaled and laid on the skin as decals. The parts communicate through the figure's face: a snout
 * may move, shrink or remove the mouth and raise the eyes, so it has to come before them. AddEyes
 * and AddMouth also create the bones that the clips scale, with the happy arches and the open
 * mouth waiting in shrunken form under the skin.
 */
#include "tools/art/creatures/Face.h"

#include "tools/art/Shapes.h"
#include "tools/art/creatures/Slot.h"

#include <algorithm>

namespace art {
namespace {

constexpr Color ink = Hex(0x2A1F3D), throat = Hex(0x7A2745), tongue = Hex(0xFF8A9B);
/// Metres between the layers of a decal.
constexpr float layer = 0.0035f;

/// A filled outline that is visible from its own middle, `level` layers above the skin.
Mesh Patch(const Outline& outline, float level, const Paint& paint) {
    Vec2 middle(0);
    for (const Vec2& point : outline)
        middle += point / float(outline.size());
    // The middle is vertex 0 and outline point i is vertex i + 1. The remainder closes the fan:
    // with four points the last triangle is 0, 4, 1.
    Mesh mesh{{{.position = {middle, level * layer}}}};
    const auto count = uint32_t(outline.size());
    for (uint32_t i = 0; i < count; ++i) {
        mesh.vertices.push_back({.position = {outline[i], level * layer}});
        // The sign of the cross product tells which way a triangle winds, and clockwise ones are
        // flipped. Outlines may therefore run either way, as the lashes do when `side` mirrors
        // them.
        const Vec2 a = outline[i] - middle, b = outline[(i + 1) % count] - middle;
        Triangle face{0, i + 1, (i + 1) % count + 1};
        if (a.x * b.y < a.y * b.x) std::swap(face[1], face[2]);
        mesh.triangles.push_back(face);
    }
    return mesh.Painted(paint);
}

/// A line that thins a little towards its ends.
Mesh Stroke(const Outline& points, float width, float level, Color color) {
    Mesh mesh;
    for (uint32_t i = 0; i < points.size(); ++i) {
        const uint32_t last = uint32_t(points.size()) - 1;
        // Inner points take their direction from both neighbours, the ends from the only one they
        // have.
        const Vec2 along = Normalized(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
        // A line of width 0.2 is 0.2 wide along its length and 0.12 at its two ends. `last` is a
        // divisor, so a stroke needs at least two points.
        const Vec2 across = Vec2(-along.y, along.x) * width * (i % last == 0 ? 0.3f : 0.5f);
        for (const Vec2& point : {points[i] - across, points[i] + across})
            mesh.vertices.push_back({.position = {point, level * layer}, .color = color});
        // Points 2i and 2i + 1 lie right and left of the line, so these two triangles wind
        // counter-clockwise whichever way the line runs.
        if (i > 0)
            mesh.triangles.insert(mesh.triangles.end(),
                                  {{2 * i - 2, 2 * i, 2 * i + 1}, {2 * i - 2, 2 * i + 1, 2 * i - 1}});
    }
    return mesh;
}

Outline Disc(Vec2 center, Vec2 radii, int points) {
    Outline outline = Oval(radii, points);
    for (Vec2& point : outline)
        point += center;
    return outline;
}

// Depth is left alone on purpose: the layers keep their distance however small the drawing
// becomes.
Mesh Flattened(const Mesh& mesh, Vec2 scale) {
    return mesh.Scaled({scale, 1});
}

// The pivot has to be the position of the bone that the mesh is bound to. Only then does scaling
// the bone by 1 / tuckedAway put each point back where it was.
Mesh Tucked(const Mesh& mesh, Vec3 pivot) {
    return mesh.Moved(-pivot).Scaled(tuckedAway).Moved(pivot);
}

struct EyeStyle {
    Vec2 size{1};
    float iris = 0;           ///< its radius in a white eye; 0 for an eye that is all iris
    // At its default of 2 the lid lies well above an eye of radius 1 and cuts nothing off.
    float lid = 2, slant = 0; ///< the upper lid's height, and how it rises towards the temple
    bool lashes = false, glows = false;
};

/// Of radius 1. `side` is the direction of the temple; the glints are on the same side of both eyes.
Mesh Eye(const EyeStyle& style, Color color, float side) {
    // The lid is a shallow arch, tilted towards the temple. With a height of 0.7 and a slant of
    // 0.24 it stands at 0.74 on the temple's side and at 0.26 next to the nose.
    const auto lidAt = [&](float x) { return style.lid + style.slant * x * side - 0.2f * x * x; };
    const auto disc = [&](Vec2 center, Vec2 radii, int points, float level, const Paint& paint, float margin = 0.13f) {
        Outline outline = Disc(center, radii, points);
        // Points above the lid are pulled down to it, which cuts the disc flat. The dark rim has a
        // negative margin and reaches a little over the lid, while the inner discs stop below it,
        // so an edge of ink remains.
        for (Vec2& point : outline)
            point.y = std::min(point.y, lidAt(point.x) - margin);
        return Patch(outline, level, paint);
    };

    // Levels set what covers what: rim 1.5, lashes 1.6, white 2.3, iris 3, pupil 3.7, glints 4.5
    // and the line of the lid 4.8.
    Mesh eye = disc({0, 0.03f}, {1.02f, 1.04f}, 20, 1.5f, ink, -0.06f);
    const bool hasWhite = style.iris > 0;
    const float radius = hasWhite ? style.iris : 0.86f;
    // In a white eye the iris moves towards the nose, the less the bigger it is. At a radius of
    // 0.66 it shifts by 0.18 and its edge reaches 0.84, still inside the white's 0.92.
    const Vec2 gaze = hasWhite ? Vec2(-side * (0.87f - radius) * 0.85f, -0.04f) : Vec2(0, -0.03f);
    if (hasWhite) eye += disc({0, -0.03f}, {0.92f, 0.92f}, 20, 2.3f, colors::white);
    if (style.glows) {
        eye += disc(gaze, Vec2(radius), 16, 3, Rising(-0.8f, color, 0.6f, color.Lighter(0.75f)));
    } else {
        const Vec2 radii(radius, hasWhite ? radius * 1.08f : radius);
        eye += disc(gaze, radii, 16, 3,
                    Rising(-radius * 0.75f, color.Lighter(0.22f), radius * 0.9f, Lerp(color, ink, 0.85f)));
        eye += disc(gaze + Vec2(0, 0.1f * radius), radii * 0.6f, 14, 3.7f, ink);
    }
    // A low lid pushes the glint down so that it is not drawn over the lid. Without one it sits at
    // 0.42 * 0.86 = 0.36; under a lid of 0.64 it drops to about 0.2.
    const float glintHeight = std::min(0.42f * radius, lidAt(gaze.x + 0.3f) - 0.42f);
    eye += Patch(Disc(gaze + Vec2(0.33f * radius, glintHeight), Vec2(0.36f, 0.33f) * radius, 12), 4.5f, colors::white);
    eye += Patch(Disc(gaze + Vec2(-0.38f, -0.42f) * radius, Vec2(0.15f * radius), 6), 4.5f, colors::white);
    if (style.lashes) {
        const float height = 0.62f;
        eye += Patch({{side * 0.62f, height + 0.1f}, {side * 1.42f, height + 0.26f}, {side * 0.93f, height - 0.36f}},
                     1.6f, ink);
    }
    if (style.lashes) eye += Patch({{side * 0.3f, 0.95f}, {side * 1.02f, 1.26f}, {side * 0.72f, 0.66f}}, 1.6f, ink);
    // Only a lid that cuts into the eye gets its own line, which follows the same curve as the
    // cut.
    if (style.lid < 1)
        eye += Stroke({{-1.1f, lidAt(-1.1f)}, {-0.4f, lidAt(-0.4f)}, {0.4f, lidAt(0.4f)}, {1.1f, lidAt(1.1f)}}, 0.24f,
                      4.8f, ink);
    return eye;
}

Mesh OpenMouth(float level) {
    const Outline lips = Symmetric({{0, 0.02f},
                                    {0.4f, 0.05f},
                                    {0.68f, 0.13f},
                                    {0.77f, 0},
                                    {0.72f, -0.35f},
                                    {0.55f, -0.68f},
                                    {0.3f, -0.88f},
                                    {0, -0.95f}});
    return Patch(lips, level, throat) + Patch(Disc({0, -0.6f}, {0.44f, 0.29f}, 8), level + 0.6f, tongue);
}

Mesh Smile(float width = 1) {
    return Stroke(Spline<Vec2>({{-0.85f * width, 0.22f},
                                {-0.45f * width, -0.12f},
                                {0, -0.22f},
                                {0.45f * width, -0.12f},
                                {0.85f * width, 0.22f}},
                               2),
                  0.21f, 2, ink);
}

Mesh CatSmile() {
    // Only one half is drawn, starting at the middle; the mirrored copy completes the double
    // curve.
    return Stroke(Spline<Vec2>({{0, 0.2f}, {0.22f, -0.14f}, {0.62f, -0.18f}, {1, 0.16f}}, 2), 0.2f, 2, ink).Paired();
}

Mesh Fang(float x, float y, float length) {
    return Patch({{x - 0.22f, y}, {x + 0.22f, y + 0.08f}, {x, y - length}}, 3.2f, colors::white);
}

void AddNose(Figure& f, Vec3 from, Vec3 direction, float size, Color color) {
    // The nose sits on the skin as the clay is now, so a snout has to be added before its nose.
    // The same holds for nostrils.
    const Vec3 tip = f.On({from, direction}).position;
    f.trimmings += Ball(Vec3(1.3f, 0.88f, 0.85f) * size, 8).Painted(color).Moved(tip).Bound(f.rig.head);
}

void AddNostrils(Figure& f, Vec3 from, Vec3 direction, float size) {
    for (const float side : bothSides)
        f.features += f.Decal(Patch(Oval({size * 0.8f, size}, 7), 1.5f, Lerp(Deep(f.colors.coat, 1), ink, 0.6f)),
                              f.On({from, OnSide(direction, side)}))
                          .Bound(f.rig.head);
}

/// The root of a snout: a little under the skin, below the eyes.
Vec3 SnoutRoot(const Figure& f, float rise = -19) {
    // The root follows the eyes by 0.6 of their rise, so snout and eyes keep a similar spacing on
    // faces with high or low eyes.
    return f.OnHead(0, rise + f.face.eyeRise * 0.6f).position - Vec3(0, 0, f.HeadRadius() * 0.14f);
}

void Muzzle(Figure& f, const Look& look, float length) {
    const float r = f.HeadRadius() * look.size;
    const Vec3 root = SnoutRoot(f, -22), end = root + Vec3(0, 0.02f, length) * r;
    // A short muzzle is a single egg, because a limb that short would hardly stand out. The same
    // limit of 0.15 decides below where the mouth goes and whether it shrinks.
    const Form form = length > 0.15f ? Form::Limb(root - Vec3(0, 0, 0.1f * r), 0.34f * r, end, 0.21f * r)
                                     : Form::Egg(root, Vec3(0.4f, 0.29f, 0.32f) * r);
    f.clay.Add(form, f.coat, 0.04f, f.rig.head);
    f.clay.Stain(Form::Egg(root + Vec3(0, -0.1f, 0.2f + length * 0.4f) * r, Vec3(0.44f, 0.35f, 0.45f + length) * r),
                 look.main);
    AddNose(f, end, {0, 0.6f, 1}, 0.088f * r, look.second);
    // The mouth is looked up from a point inside the snout, 0.7 of the way to its end and slanting
    // down, so on a long muzzle it lands on the underside.
    f.face.mouth = {Lerp(root, end, 0.7f), {0, length > 0.15f ? -0.42f : -0.18f, 1}};
    if (length > 0.15f) f.face.mouthScale = 0.6f;
}

void Jaw(Figure& f, const Look& look) {
    const float r = f.HeadRadius(), length = f.Grown(0.48f, 0.8f) * look.size;
    const Vec3 root = SnoutRoot(f, -26);
    f.clay.Add(Form::Egg(root, Vec3(0.6f, 0.38f, length) * r), f.coat, 0.06f, f.rig.head);
    const Form chin = Form::Egg(root + Vec3(0, -0.36f, 0) * r, Vec3(0.72f, 0.25f, length + 0.3f) * r);
    f.clay.Stain(chin, look.main);
    AddNostrils(f, root, {0.3f, 0.46f, 1}, 0.04f * r);
    f.face.mouth = {root, {0, 0.06f, 1}};
    // Makes room for the jaw. The root was computed above with the old value, so only what is
    // placed later, such as eyes and blush, moves up.
    f.face.eyeRise += 6;
}

void PigSnout(Figure& f, const Look& look) {
    const float r = f.HeadRadius() * look.size;
    const Vec3 root = SnoutRoot(f, -15) + Vec3(0, 0, 0.14f * r);
    f.clay.Add(Form::Box(root, Vec3(0.58f, 0.42f, 0.44f) * r, 0.18f * r), f.coat, 0.02f, f.rig.head);
    f.clay.Stain(Form::Egg(root + Vec3(0, 0, 0.3f * r), Vec3(0.44f, 0.36f, 0.26f) * r), look.main);
    AddNostrils(f, root, {0.5f, 0, 1}, 0.07f * r);
    // Only the direction changes, to 37 degrees down, below the snout. The mouth must still be set
    // at this point.
    f.face.mouth->direction = Heading(0, -37);
}

void Trunk(Figure& f, const Look& look, const std::vector<Vec4>& shape) {
    const float r = f.HeadRadius() * look.size;
    // The root's w is 0, so adding it to a scaled path point shifts the centre and leaves the
    // radius in w untouched.
    const Vec4 root(SnoutRoot(f, -14), 0);
    const std::vector<Vec4> path = Spline(shape, 2);
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec4 from = root + path[i - 1] * r, to = root + path[i] * r;
        f.clay.Add(Form::Limb(from, from.w, to, to.w), f.coat, i == 1 ? 0.04f : 0.006f, f.rig.head);
    }
    f.clay.Stain(Form::Ball(root + path.back() * r, 0.26f * r), look.main);
    // No mouth fits under a trunk. With the place cleared AddMouth adds neither mesh nor bone, and
    // the clips leave the mouth out.
    f.face.mouth.reset();
}

void Beak(Figure& f, const Look& look, Vec3 size, float hook) {
    const float r = f.HeadRadius() * look.size;
    const Mesh cone = Lathe({{1, -0.15f}, {0.92f, 0.3f}, {0.55f, 0.72f}, {0, 1}}, 8, 180).Turned(Vec3(90, 0, 0));
    // The bend grows with the square of the length: at the tip a hook of 1.3 lowers the beak by
    // 1.3 times its height, and a negative one lifts it. It is applied at unit size, before the
    // scaling.
    const Mesh upper = cone.Warped([=](Vec3 p) { return Vec3(p.x, p.y - hook * p.z * p.z, p.z); }).Scaled(size * r);
    // The lower half is the same cone, unbent, 0.68 as long and tilted by 16 degrees, so the beak
    // stands slightly open.
    const Mesh lower =
        cone.Scaled(size * Vec3(0.8f, 0.7f, 0.68f) * r).Turned(Vec3(16, 0, 0)).Moved({0, -size.y * 0.55f * r, 0});
    const Vec3 root = SnoutRoot(f, -13) + Vec3(0, 0, 0.09f * r);
    f.trimmings +=
        (upper.Painted(f.colors.trim) + lower.Painted(Deep(f.colors.trim, 0.8f))).Moved(root).Bound(f.rig.head);
    f.face.mouth.reset();
}

} // namespace

void AddSnout(Figure& figure, const Look& look) {
    static const Catalogue<void (*)(Figure&, const Look&)> snouts{
        {"button",
         [](Figure& f, const Look& l) {
             AddNose(f, f.head.center, Heading(0, f.face.eyeRise - 10), 0.06f * f.HeadRadius() * l.size, l.second);
         }},
        {"muzzle", [](Figure& f, const Look& l) { Muzzle(f, l, 0); }},
        {"long", [](Figure& f, const Look& l) { Muzzle(f, l, f.Grown(0.26f, 0.46f)); }},
        {"jaw", Jaw},
        {"pig", PigSnout},
        {"trunk",
         [](Figure& f, const Look& l) {
             Trunk(f, l, {{0, 0, 0, 0.26f}, {0, -0.3f, 0.36f, 0.21f}, {0, -0.68f, 0.6f, 0.17f}, {0, -0.72f, 1, 0.16f}});
         }},
        {"pipe",
         [](Figure& f, const Look& l) {
             Trunk(f, l, {{0, -0.08f, 0, 0.25f}, {0, -0.14f, 0.36f, 0.15f}, {0, -0.16f, 0.62f, 0.2f}});
         }},
        {"beak", [](Figure& f, const Look& l) { Beak(f, l, {0.2f, 0.14f, f.Grown(0.32f, 0.48f)}, 0.3f); }},
        {"hook", [](Figure& f, const Look& l) { Beak(f, l, {0.17f, 0.2f, f.Grown(0.3f, 0.46f)}, 1.3f); }},
        {"bill", [](Figure& f, const Look& l) { Beak(f, l, {0.42f, 0.12f, 0.55f}, -0.4f); }},
        {"needle", [](Figure& f, const Look& l) { Beak(f, l, {0.16f, 0.13f, f.Grown(0.6f, 1.15f)}, 0.5f); }},
    };
    Pick(snouts, look.kind)(figure, look);
}

void AddEyes(Figure& f, const Look& look) {
    static const Catalogue<EyeStyle> styles{
        {"round", {}},
        {"bead", {.size = {0.7f, 0.72f}}},
        {"wide", {.size = {1.14f, 1.04f}, .iris = 0.66f}},
        {"lash", {.lashes = true}},
        {"keen", {.size = {1.16f, 1.12f}, .iris = 0.72f, .lid = 0.7f, .slant = 0.24f}},
        {"sly", {.size = {1.1f, 1.1f}, .lid = 0.66f, .slant = 0.13f}},
        {"calm", {.size = {1.1f, 1.08f}, .lid = 0.64f, .slant = -0.02f}},
        {"glow", {.size = {0.95f, 1}, .glows = true}},
        {"glare", {.size = {1.12f, 1.1f}, .lid = 0.62f, .slant = 0.3f, .glows = true}},
    };
    const EyeStyle& style = Pick(styles, look.kind);
    const Vec2 size =
        Vec2(0.215f, 0.265f) * style.size * f.HeadRadius() * f.face.scale * f.Grown(1.08f, 1.02f) * look.size;
    const Mesh arch =
        Stroke(Spline<Vec2>({{-0.95f, -0.3f}, {-0.55f, 0.22f}, {0, 0.4f}, {0.55f, 0.22f}, {0.95f, -0.3f}}, 2), 0.32f, 2,
               style.glows ? look.main : ink);

    // The pairs have to exist before the loop stores bones in them. Until then they count as
    // missing, and the clips would skip them.
    f.rig.eyes.emplace();
    f.rig.smiles.emplace();
    for (int i = 0; i < 2; ++i) {
        Clay::Spot spot = f.OnHead(bothSides[i] * f.face.eyeYaw, f.face.eyeRise);
        // Halfway between following the skin and looking ahead: the upward or downward tilt is
        // reduced and some forward direction added, so that eyes on a curved head still face the
        // viewer.
        spot.normal = Normalized(spot.normal * Vec3(1, 0.6f, 1) + axis::forward * 0.2f);
        const std::string side = i == 0 ? "R" : "L";
        // The bone is turned to the eye's own normal, so that the blink, which scales its y axis,
        // closes the eye from top to bottom.
        const int eye = (*f.rig.eyes)[i] =
            f.model.AddBone("Eye" + side, spot.position, f.rig.head, LookRotation(spot.normal));
        const Vec3 inside = spot.position - spot.normal * 0.02f;
        // The arch's bone sits at the point that the arch is shrunk towards, 0.02 under the skin,
        // where the eye covers it until the clip swaps the two.
        const int smile = (*f.rig.smiles)[i] = f.model.AddBone("Smile" + side, inside, f.rig.head);
        f.features += f.Decal(Flattened(Eye(style, look.main, bothSides[i]), size), spot).Bound(eye);
        f.features += Tucked(f.Decal(Flattened(arch, size), spot), inside).Bound(smile);
    }
}

void AddMouth(Figure& f, const Look& look) {
    static const Catalogue<Mesh (*)()> mouths{
        {"smile", [] { return Smile(); }},
        {"wide", [] { return Smile(2); }},
        {"cat", CatSmile},
        {"hidden", [] { return Mesh(); }},
        {"open", [] { return OpenMouth(2); }},
        {"fangs", [] { return Smile(1.3f) + Fang(0.58f, -0.16f, 0.52f).Paired(); }},
        {"grin", [] { return Flattened(OpenMouth(2), {1.5f, 1}) + Fang(0.62f, 0.04f, 0.42f).Paired(); }},
        {"buck",
         [] {
             return CatSmile() +
                    Patch({{-0.3f, -0.16f}, {0.3f, -0.16f}, {0.26f, -0.72f}, {-0.26f, -0.72f}}, 1.4f, colors::white);
         }},
        {"pout",
         [] {
             return Patch(Disc({0, -0.2f}, {0.4f, 0.46f}, 10), 2, throat) +
                    Patch(Disc({0, -0.38f}, {0.25f, 0.2f}, 6), 2.6f, tongue);
         }},
    };
    const Mesh flat = Pick(mouths, look.kind)();
    // Leaves before any bone is made, whether the snout took the mouth's place away or the kind is
    // "hidden". The rig's mouth then stays empty and the clips do not open it.
    if (!f.face.mouth || flat.triangles.empty()) return;
    const Vec2 size(0.2f * f.HeadRadius() * f.face.scale * f.face.mouthScale * look.size);
    const Clay::Spot spot = f.On(*f.face.mouth);
    const Vec3 inside = spot.position - spot.normal * 0.02f;
    f.rig.mouth = f.model.AddBone("Mouth", inside, f.rig.head);
    f.features += f.Decal(Flattened(flat, size), spot).Bound(f.rig.head);
    // The resting mouth belongs to the head and does not change. The open one starts at level 3.6,
    // above the fangs' 3.2, and is a quarter larger, so it covers the resting mouth once a clip
    // scales it up.
    f.features +=
        Tucked(f.Decal(Flattened(OpenMouth(3.6f).Moved({0, 0.1f, 0}), size * 1.25f), spot), inside).Bound(*f.rig.mouth);
}

void AddBlush(Figure& f, const Look& look) {
    if (look.kind == "never") return;
    const Vec2 size = Vec2(0.15f, 0.09f) * f.HeadRadius() * f.face.scale * look.size;
    for (const float side : bothSides) {
        // The blush lies outside and below the eyes but follows them up to 20 degrees only: with
        // eyes at 26 and a face scale of 1 it is at 20 - 21 = -1, still on the cheek.
        const Clay::Spot spot =
            f.OnHead(side * (f.face.eyeYaw + 15 * f.face.scale), std::min(f.face.eyeRise, 20.0f) - 21 * f.face.scale);
        f.features += f.Decal(Patch(Oval(size, 10), 1, Lerp(look.main, f.colors.coat.Lighter(0.4f), 0.25f)), spot)
                          .Bound(f.rig.head);
    }
}

// These handlers add no clay and look for their spots on what is there, so the slots that shape
// the head have to be done first.
std::vector<Slot> FaceSlots() {
    return {
        {"blush", AddBlush, "pink", "pink"},
        {"eyes", AddEyes, "eye", "eye"},
        {"mouth", AddMouth, "dark", "dark"},
    };
}

} // namespace art
