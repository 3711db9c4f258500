#include "tools/art/creatures/Traits.h"

#include "tools/art/Shapes.h"
#include "tools/art/creatures/Face.h"
#include "tools/art/creatures/Markings.h"

#include <algorithm>

namespace art {
namespace {

/// The side from which flat things on the back and the tail are best seen.
const Vec3 flank = Normalized(Vec3(1, 0, 0.55f));

Mesh HeadMotif(const Figure& f, const Look& look, float young, float old) {
    return Motif(look).Scaled(f.HeadRadius() * f.Grown(young, old) * f.face.scale);
}

Mesh BodyMotif(const Figure& f, const Look& look, float young, float old) {
    return Motif(look).Scaled(f.Grown(young, old));
}

/// Runs from -1 to 1 over `count` places.
float Spread(int index, int count) {
    return count > 1 ? 2.0f * float(index) / float(count - 1) - 1 : 0;
}

Vec3 Sunk(const Clay::Spot& spot, float depth = 0.015f) {
    return spot.position - spot.normal * depth;
}

// Traits that are part of the clay.

void Tail(Figure& f, const Look& look) {
    struct Shape {
        std::vector<Vec4> path;
        float tipped = 0; ///< the radius of the end that has the second colour
    };
    static const Catalogue<Shape> shapes{
        {"bushy",
         {{{0, 0, 0, 0.05f},
           {0.13f, 0.06f, -0.17f, 0.115f},
           {0.27f, 0.27f, -0.22f, 0.14f},
           {0.36f, 0.53f, -0.16f, 0.03f}},
          0.22f}},
        {"scroll",
         {{{0, 0, 0, 0.06f},
           {0.14f, 0.12f, -0.18f, 0.12f},
           {0.2f, 0.42f, -0.18f, 0.16f},
           {0.38f, 0.56f, -0.24f, 0.13f},
           {0.48f, 0.42f, -0.28f, 0.08f}},
          0.19f}},
        {"thin",
         {{{0, 0, 0, 0.045f},
           {0.14f, 0.02f, -0.16f, 0.038f},
           {0.27f, 0.17f, -0.2f, 0.036f},
           {0.3f, 0.36f, -0.18f, 0.036f}}}},
        {"hook",
         {{{0, 0, 0, 0.05f},
           {0.16f, 0.04f, -0.15f, 0.048f},
           {0.24f, 0.26f, -0.16f, 0.05f},
           {0.28f, 0.45f, -0.16f, 0.054f},
           {0.41f, 0.46f, -0.18f, 0.056f}},
          0.14f}},
        {"thick",
         {{{0, -0.02f, 0.05f, 0.12f},
           {0.1f, -0.05f, -0.17f, 0.09f},
           {0.27f, 0.02f, -0.27f, 0.062f},
           {0.4f, 0.18f, -0.28f, 0.036f}}}},
        {"sting",
         {{{0, 0, 0, 0.09f},
           {0.06f, 0.12f, -0.17f, 0.08f},
           {0.12f, 0.38f, -0.18f, 0.066f},
           {0.13f, 0.56f, -0.02f, 0.052f}}}},
        {"puff", {{{0, 0, 0, 0.05f}, {0.04f, 0.04f, -0.08f, 0.105f}}, 0.12f}},
    };
    const Shape& shape = Pick(shapes, look.kind == "twin" ? "bushy" : look.kind);
    const float scale = f.Grown(0.78f, 1.15f) * look.size;
    const int bone = f.TailBone();
    for (const float side : {-1.0f, 1.0f}) {
        if (side < 0 && look.kind != "twin") continue;
        std::vector<Vec4> path = Spline(shape.path, 3);
        for (Vec4& point : path)
            point = Vec4(f.tailRoot + OnSide(point, side) * scale, std::max(point.w * scale, 0.028f));
        const Paint paint = look.main == f.colors.coat ? f.coat : Paint(look.main);
        for (size_t i = 1; i < path.size(); ++i)
            f.clay.Add(Form::Limb(path[i - 1], path[i - 1].w, path[i], path[i].w), paint, i == 1 ? 0.04f : 0.005f,
                       bone);
        f.tailTip = path.back();
        f.tailDirection = Normalized(Vec3(path.back() - path[path.size() - 2]));
        if (shape.tipped == 0) continue;
        const Form tip = Form::Ball(f.tailTip, shape.tipped * scale);
        f.clay.Stain([tip, head = Form::Egg(f.head.center, f.head.radii * 1.1f)](
                         Vec3 p) { return std::max(tip.Distance(p), -head.Distance(p)); },
                     look.second);
    }
}

/// Balls of fleece that keep their own colour up to where they meet the body.
void AddFleece(Figure& f, const std::vector<Form>& balls, Color color, int bone) {
    const Clay bare = f.clay;
    Clay fleece;
    for (const Form& ball : balls) {
        f.clay.Add(ball, color, 0.012f, bone);
        fleece.Add(ball, color, 0.012f);
    }
    f.clay.Stain(
        [=](Vec3 p) {
            const float own = fleece.Distance(p);
            return own > 0.05f ? own : own - bare.Distance(p);
        },
        color);
}

void Fleece(Figure& f, const Look& look) {
    std::vector<Form> balls;
    const float r = f.HeadRadius() * look.size;
    if (look.kind == "ruff") {
        for (int i = 0; i < 9; ++i)
            balls.push_back(Form::Ball(f.neck.center + Heading(40.0f * i) * f.neck.radii.x * 0.95f -
                                           Vec3(0, 0.02f + 0.03f * OnCircle(40.0f * i).x, 0),
                                       r * f.Grown(0.3f, 0.42f)));
    } else if (look.kind == "mane") {
        for (int i = 0; i < 10; ++i)
            balls.push_back(Form::Ball(f.head.center + Vec3(OnCircle(36.0f * i + 90), -0.3f) * f.head.radii * 0.98f,
                                       r * f.Grown(0.36f, 0.5f)));
    } else if (look.kind == "fringe") {
        for (const Vec2& place : {Vec2(0, 58), Vec2(55, 58), Vec2(-55, 58), Vec2(180, 75)})
            balls.push_back(Form::Ball(Sunk(f.OnHead(place.x, place.y)), r * 0.33f));
    } else if (look.kind == "wool") {
        const auto [center, radii] = f.trunk;
        for (int i = 0; i < 18; ++i)
            balls.push_back(
                Form::Ball(center + Heading(137.5f * i, 75 - 5.4f * i) * radii * 0.9f, radii.x * 0.62f * look.size));
    } else {
        throw std::invalid_argument(fmt::format("no such fleece: \"{}\"", look.kind));
    }
    AddFleece(f, balls, look.main, look.kind == "mane" || look.kind == "fringe" ? f.rig.head : f.rig.body);
}

/// Draws the top of the head out into a curling point.
void Peak(Figure& f, const Look& look) {
    const float r = f.HeadRadius(), tall = look.size * f.Grown(0.85f, 1.1f);
    const Vec3 top = f.OnHead(0, 90).position, middle = top + Vec3(0.04f, 0.3f * tall, -0.04f) * r;
    f.clay.Add(Form::Limb(top - Vec3(0, 0.55f * r, 0), 0.62f * r, middle, 0.24f * r), f.coat, 0.07f, f.rig.head);
    f.clay.Add(Form::Limb(middle, 0.24f * r, top + Vec3(0.32f, 0.68f, -0.1f) * r * tall, 0.09f * r), f.coat, 0.01f,
               f.rig.head);
    f.clay.Tint(Form::Ball(top + Vec3(0.2f, 0.7f, 0) * r * tall, 0.65f * r), look.main, 0.9f * r);
}

// On the head.

void EarsAt(Figure& f, const Look& look, float rise, float tilt) {
    const Vec3 root = Sunk(f.OnHead(96, rise), 0.025f);
    if (!f.rig.ears) f.rig.ears = f.AddBonePair("Ear", root, f.rig.head);
    f.AttachPair(Stood(HeadMotif(f, look, 0.8f, 1), root, Heading(90, tilt), {0.15f, 0, 1}), *f.rig.ears);
}

void HeadPair(Figure& f, const Mesh& mesh) {
    f.trimmings += mesh.Paired().Bound(f.rig.head);
}

void Horns(Figure& f, const Look& look) {
    HeadPair(f, Stood(HeadMotif(f, look, 0.62f, 1.15f), Sunk(f.OnHead(62, 56)), Heading(90, 68)));
}

void Tusks(Figure& f, const Look& look) {
    HeadPair(f, Stood(HeadMotif(f, look, 0.36f, 0.72f).Turned(Vec3(0, 90, 0)), Sunk(f.OnHead(36, -42)),
                      {0.75f, 0.02f, 0.8f}, {0, 1, 0}));
}

void Whiskers(Figure& f, const Look& look) {
    const Mesh motif = HeadMotif(f, look, 0.52f, 0.78f);
    for (const float rise : {-24.0f, 2.0f})
        HeadPair(f, Stood(motif, Sunk(f.OnHead(80, rise * 0.7f - 14)), Heading(92, rise + 4)));
}

void Gills(Figure& f, const Look& look) {
    f.rig.ears = f.AddBonePair("Ear", Sunk(f.OnHead(95, 15)), f.rig.head);
    for (const float rise : {-12.0f, 17.0f, 46.0f})
        f.AttachPair(Stood(HeadMotif(f, look, 0.72f, 1.1f), Sunk(f.OnHead(98, rise)), Heading(96, rise + 4)),
                     *f.rig.ears);
}

void Feelers(Figure& f, const Look& look) {
    const float r = f.HeadRadius() * f.Grown(0.7f, 1);
    const Vec3 root = Sunk(f.OnHead(50, 60)), end = root + Vec3(0.36f, 0.66f, 0.08f) * r;
    const Mesh stalk =
        Tube(Spline<Vec4>({{root, 0.017f}, {root + Vec3(0.08f, 0.38f, 0) * r, 0.013f}, {end, 0.013f}}, 2), 4);
    if (!f.rig.ears) f.rig.ears = f.AddBonePair("Ear", root, f.rig.head);
    f.AttachPair(stalk.Painted(Deep(f.colors.coat)) +
                     Stood(HeadMotif(f, look, 0.42f, 0.56f), end - Vec3(0.01f, 0.01f, 0), {0.6f, 1, 0}),
                 *f.rig.ears);
}

void OnCrown(Figure& f, const Mesh& mesh, Vec3 root) {
    if (!f.rig.crest) f.rig.crest = f.model.AddBone("Crest", root, f.rig.head);
    f.trimmings += mesh.Bound(*f.rig.crest);
}

void Crest(Figure& f, const Look& look) {
    const Vec3 root = Sunk(f.OnHead(0, 84));
    OnCrown(f, HeadMotif(f, look, 0.85f, 1.25f).Moved(root), root);
}

void Tuft(Figure& f, const Look& look) {
    const Vec3 root = Sunk(f.OnHead(0, 80), 0.025f);
    const Mesh motif = HeadMotif(f, look, 0.72f, 1.2f);
    Mesh tuft = motif + motif.Scaled(0.8f).Turned(Vec3(0, 0, -34)).Moved({0.02f, 0, -0.015f}).Paired();
    if (f.species.growth > 0.7f) tuft += motif.Scaled(0.62f).Turned(Vec3(0, 0, -64)).Moved({0.05f, 0, -0.03f}).Paired();
    OnCrown(f, tuft.Turned(Vec3(-10, 0, 0)).Moved(root), root);
}

void Comb(Figure& f, const Look& look) {
    for (int i = 0; i < 4; ++i) {
        const Clay::Spot spot = f.OnHead(0, 52 + 27.0f * i);
        f.trimmings += Stood(HeadMotif(f, look, 0.55f, 0.9f).Scaled(i == 1 ? 1 : 0.8f), Sunk(spot),
                             spot.normal + axis::up * 0.4f, flank)
                           .Bound(f.rig.head);
    }
}

void Lure(Figure& f, const Look& look) {
    const float r = f.HeadRadius() * f.Grown(0.8f, 1.1f);
    const Vec3 root = Sunk(f.OnHead(0, 72)), end = root + Vec3(-0.3f, 0.66f, 0.9f) * r;
    const Mesh rod = Tube(Spline<Vec4>({{root, 0.024f},
                                        {root + Vec3(0, 0.62f, 0.1f) * r, 0.017f},
                                        {root + Vec3(-0.16f, 0.92f, 0.55f) * r, 0.014f},
                                        {end, 0.012f}},
                                       2),
                          4);
    const Mesh bait = HeadMotif(f, look, 0.6f, 0.75f);
    OnCrown(f, rod.Painted(Deep(f.colors.coat)) + bait.Moved(end - Vec3(0, bait.Extent().max.y * 0.9f, 0)), root);
}

void Spear(Figure& f, const Look& look) {
    const Clay::Spot spot = f.OnHead(0, 42);
    f.trimmings += Stood(HeadMotif(f, look, 0.6f, 1.15f), Sunk(spot), spot.normal + axis::up * 0.7f, axis::right)
                       .Bound(f.rig.head);
}

void Mane(Figure& f, const Look& look) {
    const Mesh motif = HeadMotif(f, look, 0.68f, 1.08f);
    const int count = motif.triangles.size() > 40 ? 9 : 11;
    for (int i = 0; i < count; ++i) {
        const Vec3 out(OnCircle(90 + Spread(i, count) * 140), 0);
        const Vec3 root = f.head.center + (out * 0.78f - Vec3(0, 0, i % 2 ? 0.32f : 0.22f)) * f.head.radii;
        f.trimmings +=
            Stood(out.x < -0.01f ? motif.Scaled({-1, 1, 1}) : motif, root, out - Vec3(0, 0, 0.15f)).Bound(f.rig.head);
    }
}

/// A motif lying on the skin, centred on a spot.
void Pin(Figure& f, const Mesh& motif, const Clay::Spot& spot) {
    const Mesh flat = motif.Moved(-motif.Extent().Center()).Scaled({1, 1, 0.7f});
    f.Attach(flat.Turned(LookRotation(spot.normal)).Moved(spot.position + spot.normal * 0.012f), spot.position);
}

void WearHat(Figure& f, const Look& look) {
    const Mesh hat = Hat(look).Scaled(f.HeadRadius() * f.Grown(0.95f, 1.08f)).Turned(Vec3(-7, 0, 8));
    f.trimmings += hat.Moved(f.OnHead(-90, 84).position).Bound(f.rig.head);
}

// On the body.

void Collar(Figure& f, const Look& look) {
    const Mesh motif = BodyMotif(f, look, 0.16f, 0.23f).Scaled({1.3f, 1, 1});
    for (int i = 0; i < 9; ++i) {
        const Vec3 root = f.neck.center + Heading(40.0f * i) * f.neck.radii.x * 0.9f + Vec3(0, 0.025f, 0);
        f.trimmings += Stood(motif, root, Heading(40.0f * i, -36), axis::up).Bound(f.rig.body);
    }
}

Mesh NeckBand(const Figure& f, float thickness) {
    return Ring(f.neck.radii.x + 0.01f, thickness, 14, 5).Turned(Vec3(10, 0, 0)).Moved(f.neck.center);
}

Vec3 UnderChin(const Figure& f) {
    return f.neck.center + Vec3(0, -0.04f, f.neck.radii.x + 0.04f);
}

void Scarf(Figure& f, const Look& look) {
    const Vec3 knot = f.neck.center + Heading(48) * (f.neck.radii.x + 0.035f) - Vec3(0, 0.02f, 0);
    const Mesh end = (Block({0.085f, 0.8f, 0.03f}, 0.012f).Painted(look.main) +
                      Block({0.095f, 0.2f, 0.034f}).Moved({0, 0.78f, 0}).Painted(look.second))
                         .Scaled({1, f.Grown(0.17f, 0.24f), 1});
    const Mesh ends =
        Stood(end, knot, {0.45f, -1, 0.4f}, Heading(40)) + Stood(end, knot, {1, -0.55f, 0.05f}, Heading(20));
    f.trimmings += (NeckBand(f, 0.052f * look.size).Painted(look.main) + ends).Bound(f.rig.body);
}

void Pendant(Figure& f, const Look& look) {
    const Mesh charm = BodyMotif(f, look, 0.14f, 0.18f);
    f.trimmings += (NeckBand(f, 0.024f).Painted(look.second) +
                    charm.Moved(UnderChin(f) - Vec3(0, charm.Extent().max.y * 0.85f, -0.015f)))
                       .Bound(f.rig.body);
}

void SwimRing(Figure& f, const Look& look) {
    const float radius = std::max(f.trunk.radii.x, f.trunk.radii.z) * (f.rig.head == f.rig.body ? 0.92f : 1) + 0.035f;
    for (int part = 0; part < 8; ++part) {
        std::vector<std::vector<Vec3>> rings;
        for (int step = 0; step <= 2; ++step) {
            auto& ring = rings.emplace_back();
            const Vec3 out = Heading(45.0f * part + 22.5f * step);
            for (const Vec2& point : Oval(Vec2(0.07f), 6))
                ring.push_back(out * (radius - point.x) + axis::up * point.y);
        }
        const Mesh piece = Loft(rings).Painted(part % 2 ? look.main : look.second);
        f.trimmings +=
            piece.Moved(f.trunk.center - Vec3(0, f.trunk.radii.y * (f.rig.head == f.rig.body ? 0.6f : 0.25f), 0))
                .Bound(f.rig.body);
    }
}

void Ridge(Figure& f, const Look& look) {
    const int count = f.species.growth < 0.3f ? 3 : 4;
    for (int i = 0; i < count; ++i) {
        const Clay::Spot spot = f.OnBack((Spread(i, count) + 1) / 2);
        const Mesh motif = BodyMotif(f, look, 0.19f, 0.33f).Scaled(1 - 0.22f * std::abs(Spread(i, count) + 0.3f));
        f.Attach(Stood(motif, Sunk(spot), spot.normal + Vec3(0, 0.3f, -0.2f), flank), spot.position);
    }
}

void Cluster(Figure& f, const Look& look) {
    static const std::array<Vec3, 9> places{{{0.45f, 0, 1.15f},
                                             {0.25f, 0.75f, 0.9f},
                                             {0.25f, -0.75f, 0.9f},
                                             {0.85f, 0.6f, 0.85f},
                                             {0.85f, -0.6f, 0.85f},
                                             {0.55f, 1.15f, 0.7f},
                                             {0.55f, -1.15f, 0.7f},
                                             {0, 0.1f, 0.8f},
                                             {1, 0, 0.7f}}};
    const Mesh motif = BodyMotif(f, look, 0.28f, 0.36f);
    const size_t count = std::min(size_t(f.Grown(5, 9.5f)), std::max<size_t>(3, 480 / motif.triangles.size()));
    for (const Vec3& place : std::span(places).first(count)) {
        const Clay::Spot spot = f.OnBack(place.x, place.y);
        f.Attach(Stood(motif.Scaled(place.z), Sunk(spot), spot.normal + Vec3(0, 0.55f, -0.1f), Heading(25)),
                 spot.position);
    }
}

void Load(Figure& f, const Look& look) {
    const Clay::Spot spot = f.OnBack(0.5f);
    f.Attach(Stood(BodyMotif(f, look, 0.4f, 0.55f), Sunk(spot, 0.03f), spot.normal * 0.4f + axis::up, Heading(30)),
             spot.position);
}

/// A carapace over the trunk, with raised patches.
void Carapace(Figure& f, const Look& look) {
    const Vec3 radii = f.trunk.radii * Vec3(1.2f, 1.42f, 1) * look.size;
    const Vec3 center = f.trunk.center + f.trunk.radii * Vec3(0, -0.08f, -0.12f);
    Mesh shell = Lathe({{0.8f, -0.16f}, {1.1f, -0.1f}, {1.08f, 0.04f}}, 14, 180).Painted(look.second);
    shell += Lathe({{1.08f, 0.04f}, {0.99f, 0.1f}, {0.9f, 0.43f}, {0.68f, 0.73f}, {0.37f, 0.93f}, {0, 1}}, 14, 180)
                 .Painted(look.main);
    const Mesh patch = Lathe({{0.25f, -0.03f}, {0, 0.05f}}, look.kind == "plated" ? 6 : 9, 180)
                           .Painted(look.second)
                           .Scaled(look.kind == "plated" ? 1.2f : 0.85f);
    shell += patch.Planted(Heading(0, 33), Heading(0, 33)).Around(7) +
             patch.Planted(Heading(40, 66), Heading(40, 66)).Around(3);
    f.trimmings += shell.Scaled(radii).Moved(center).Bound(f.rig.body);
    // What grows on the back now grows on the shell.
    f.clay.Add(Form::Egg(center + Vec3(0, radii.y * 0.3f, 0), radii * Vec3(0.8f, 0.62f, 0.8f)), look.main, 0.005f,
               f.rig.body);
}

void Spiral(Figure& f, const Look& look) {
    const float radius = f.Grown(0.31f, 0.38f) * look.size;
    std::vector<Vec4> path;
    for (int i = 0; i <= 20; ++i) {
        const float shrink = std::pow(0.925f, float(i));
        path.emplace_back(OnCircle(-60 + 33.0f * i) * 0.62f * shrink, (1 - shrink) * 0.5f, 0.46f * shrink);
    }
    Mesh shell = Tube(path, 8).Painted(Radial({0, 0, 0.5f}, look.second, 0.95f, look.main));
    shell += Ball({0.5f, 0.5f, 0.42f}, 8).Painted(look.main);
    const Vec3 root = f.OnBack(0.5f).position;
    f.trimmings += shell.Scaled(radius)
                       .Turned(Vec3(0, 68, 0))

                       .Moved(root + Vec3(0, radius * 0.72f, 0))
                       .Bound(f.rig.body);
}

void Shell(Figure& f, const Look& look) {
    static const Catalogue<void (*)(Figure&, const Look&)> shells{
        {"plated", Carapace}, {"dotted", Carapace}, {"spiral", Spiral}};
    Pick(shells, look.kind)(f, look);
}

void Wings(Figure& f, const Look& look) {
    f.rig.wings = f.AddBonePair("Wing", f.shoulder, f.rig.body);
    f.AttachPair(Wing(look).Scaled(f.Grown(0.33f, 0.54f)).Turned(Vec3(0, 14, f.Grown(-14, 4))).Moved(f.shoulder),
                 *f.rig.wings);
}

void Flippers(Figure& f, const Look& look) {
    f.rig.wings = f.AddBonePair("Wing", f.shoulder, f.rig.body);
    f.AttachPair(Stood(BodyMotif(f, look, 0.24f, 0.36f), f.shoulder, {1, -0.55f, -0.1f}, {0.2f, 0.4f, 1}),
                 *f.rig.wings);
}

void Claws(Figure& f, const Look& look) {
    const float size = f.Grown(0.115f, 0.19f) * look.size;
    const Vec3 root = f.trunk.center + f.trunk.radii * Vec3(0.75f, -0.15f, 0.45f);
    const Vec3 wrist = root + Vec3(0.13f + size * 0.35f, 0.06f, 0.1f);
    const Mesh finger =
        Tube(Spline<Vec4>(
                 {{0, 0, 0, 0.4f}, {0.35f, 0.65f, 0, 0.62f}, {0.42f, 1.35f, 0, 0.42f}, {0.02f, 1.95f, 0, 0.06f}}, 2),
             7);
    const Mesh claw = (finger + finger.Scaled({-0.9f, 0.75f, 0.7f}).Turned(Vec3(0, 0, 14)))
                          .Painted(Rising(0.6f, look.main, 1.9f, look.second));
    f.rig.arms = f.AddBonePair("Arm", root, f.rig.body);
    f.AttachPair(Tube({{root, 0.045f}, {wrist, 0.04f}}, 5).Painted(look.main) +
                     Stood(claw.Scaled(size), wrist, {0.3f, 1, 0.25f}),
                 *f.rig.arms);
}

void Shoulders(Figure& f, const Look& look) {
    const Clay::Spot spot = f.On({f.trunk.center + f.trunk.radii * Vec3(0.7f, 0.4f, 0), {0.85f, 0.75f, 0}});
    f.trimmings += Stood(BodyMotif(f, look, 0.16f, 0.3f), Sunk(spot, 0.03f), {0.7f, 1, 0}).Paired().Bound(f.rig.body);
}

void Tip(Figure& f, const Look& look) {
    const Vec3 direction = f.tailDirection + axis::up * 0.2f;
    f.trimmings += Stood(BodyMotif(f, look, 0.22f, 0.34f), f.tailTip - f.tailDirection * 0.025f, direction, Heading(45))
                       .Bound(f.TailBone());
}

void Fan(Figure& f, const Look& look) {
    const int count = f.species.growth < 0.3f ? 3 : f.species.growth < 0.7f ? 5 : 7;
    const Mesh motif = BodyMotif(f, look, 0.32f, 0.64f);
    for (int i = 0; i < count; ++i) {
        const Vec2 out = OnCircle(90 + Spread(i, count) * f.Grown(38, 72));
        const Mesh blade = out.x < -0.01f ? motif.Scaled({-1, 1, 1}) : motif;
        f.trimmings += Stood(blade, f.tailTip + Vec3(0, 0, i % 2 ? -0.015f : 0), {out, -0.5f}).Bound(f.TailBone());
    }
}

void Holds(Figure& f, const Look& look) {
    const Mesh held =
        Stood(BodyMotif(f, look, 0.26f, 0.34f), OnSide(f.hand, -1) + Vec3(-0.02f, 0, 0.03f), {-0.42f, 1, 0.15f});
    f.trimmings += held.Bound(f.rig.arms ? (*f.rig.arms)[1] : f.rig.body);
}

void Orbit(Figure& f, const Look& look) {
    const Vec3 center(0, f.head.center.y, 0);
    const float radius = std::max(f.head.radii.x, f.trunk.radii.x) + 0.28f;
    f.rig.orbit = f.model.AddBone("Orbit", center, f.rig.motion);
    for (int i = 0; i < 3; ++i) {
        const Vec3 place =
            center + Heading(-70 + 150.0f * i + (i == 2 ? 25 : 0)) * radius + Vec3(0, 0.24f * float(i) - 0.2f, 0);
        f.features += Motif(look).Scaled(0.15f).Turned(Vec3(0, 25, 12 * Spread(i, 3))).Moved(place).Bound(*f.rig.orbit);
    }
}

struct Slot {
    std::string_view name;
    void (*add)(Figure&, const Look&);
    std::string_view main, second; ///< its colours, unless the table names others
};

/// In the order of making: first all that changes the clay, then what is set onto it.
constexpr Slot slots[] = {
    {"marks", AddMarking, "accent", "accent"},
    {"snout", AddSnout, "belly", "dark"},
    {"peak", Peak, "accent", "accent"},
    {"tail", Tail, "coat", "belly"},
    {"fleece", Fleece, "belly", "belly"},
    {"shell", Shell, "accent", "trim"},
    {"ears", [](Figure& f, const Look& look) { EarsAt(f, look, 48, 62); }, "coat", "accent"},
    {"sides", [](Figure& f, const Look& look) { EarsAt(f, look, 20, 20); }, "coat", "accent"},
    {"gills", Gills, "accent", "trim"},
    {"whiskers", Whiskers, "belly", "belly"},
    {"horns", Horns, "trim", "white"},
    {"tusks", Tusks, "white", "white"},
    {"spear", Spear, "trim", "white"},
    {"feelers", Feelers, "accent", "trim"},
    {"crest", Crest, "accent", "trim"},
    {"tuft", Tuft, "accent", "trim"},
    {"comb", Comb, "accent", "trim"},
    {"lure", Lure, "trim", "white"},
    {"mane", Mane, "accent", "trim"},
    {"brow",
     [](Figure& f, const Look& look) { Pin(f, HeadMotif(f, look, 0.4f, 0.5f), f.OnHead(0, f.face.eyeRise + 32)); },
     "trim", "white"},
    {"pin", [](Figure& f, const Look& look) { Pin(f, HeadMotif(f, look, 0.7f, 0.85f), f.OnHead(48, 44)); }, "accent",
     "trim"},
    {"hat", WearHat, "accent", "trim"},
    {"collar", Collar, "accent", "trim"},
    {"scarf", Scarf, "accent", "trim"},
    {"pendant", Pendant, "gold", "red"},
    {"float", SwimRing, "red", "white"},
    {"badge", [](Figure& f, const Look& look) { Pin(f, BodyMotif(f, look, 0.13f, 0.19f), f.On(f.chest)); }, "accent",
     "trim"},
    {"ridge", Ridge, "accent", "trim"},
    {"cluster", Cluster, "accent", "trim"},
    {"load", Load, "accent", "trim"},
    {"wings", Wings, "coat", "accent"},
    {"flippers", Flippers, "coat", "accent"},
    {"claws", Claws, "coat", "belly"},
    {"shoulders", Shoulders, "accent", "trim"},
    {"tip", Tip, "accent", "trim"},
    {"fan", Fan, "accent", "trim"},
    {"holds", Holds, "accent", "trim"},
    {"orbit", Orbit, "accent", "trim"},
    {"blush", AddBlush, "pink", "pink"},
    {"eyes", AddEyes, "eye", "eye"},
    {"mouth", AddMouth, "dark", "dark"},
};

} // namespace

void AddTraits(Figure& figure) {
    auto traits = figure.species.traits;
    traits.erase("head"); // the body plan has used it
    if (!figure.Has("eyes")) traits.emplace("eyes", Trait{"round"});
    if (!figure.Has("mouth")) traits.emplace("mouth", Trait{"smile"});
    if (!figure.Has("blush") && figure.species.growth < 0.3f) traits.emplace("blush", Trait{});

    for (const Slot& slot : slots) {
        const auto [first, last] = traits.equal_range(slot.name);
        for (auto entry = first; entry != last; ++entry) {
            const Trait& trait = entry->second;
            const Color main = figure.colors.Named(trait.mainColor.empty() ? slot.main : trait.mainColor);
            const Color second = !trait.secondColor.empty() ? figure.colors.Named(trait.secondColor)
                                 : trait.mainColor.empty()  ? figure.colors.Named(slot.second)
                                                            : main.Lighter(0.45f);
            slot.add(figure, {trait.kind, main, second, trait.size});
        }
        traits.erase(first, last);
    }
    if (!traits.empty()) throw std::invalid_argument("no such slot: " + traits.begin()->first);
}

} // namespace art
