/*
 * Builds what a figure wears and carries out of simple shapes, and binds each piece to joints of
 * the rig. The functions share one Outfit and only append to it, so none depends on what another
 * has added. Cloth coloured by swatch goes to the jacket, trousers, shoes or backpack, parts
 * painted in set colours go to `fixed`, and the hands go to the skin. Pieces are mostly modelled
 * round the origin, then turned, moved into place and bound; the blends between two joints go by
 * final positions, so they have to come last.
 */
#include "tools/art/figures/Clothes.h"

#include "tools/art/Shapes.h"
#include "tools/art/figures/Wardrobe.h"

namespace art {
namespace {

constexpr Color gold = Hex(0xFFC843), leather = Hex(0x7A4A34), wood = Hex(0xB0744A);
/// A body is this much thinner than it is wide.
constexpr Vec3 slim{1, 1, 0.86f};

/// A ball puffed out towards a box.
Mesh Pillow(Vec3 radii, int sides) {
    // Divides by the fourth root of the sum of fourth powers. A point on an axis stays where it
    // is, while (0.707, 0.707, 0) moves out to (0.841, 0.841, 0). The radii are applied
    // afterwards, because the formula would undo any size given before it.
    const auto puff = [](Vec3 p) { return p / std::pow(glm::dot(p * p, p * p), 0.25f); };
    return Ball(1, sides).Warped(puff).Scaled(radii);
}

Mesh Gemstone(float radius, Color color) {
    // The profile lists radius and height: a tip 1.6 radii below the widest ring and another 1.8
    // above it. Whoever places a gem has to allow for the lower tip.
    return Lathe({{0, -radius * 1.6f}, {radius, 0}, {0, radius * 1.8f}}, 5)
        .Painted(Rising(-radius, color, radius * 2, colors::white))
        .Faceted(0.2f);
}

Mesh Badge(int rays, float radius) {
    return Cushion(Star(rays, radius, radius * 0.5f), radius * 0.7f, {0, 0}, 0).Painted(gold);
}

/// The body follows the chest, and each side of the skirt is carried along by its leg.
Mesh Draped(Mesh coat, const Rig& rig) {
    for (Vertex& vertex : coat.vertices) {
        const Vec3 at = vertex.position;
        // The four weights add up to 1 at any height, since the legs' part is only split between
        // the thighs. At a height of 0.36 the hips keep 0.4 and the legs have 0.6, which at x 0.16
        // all goes to thighs[1]; from 0.8 up the chest has everything.
        const float chest = Ramp(at.y, 0.62f, 0.8f), legs = 0.6f * Ramp(at.y, 0.64f, 0.36f),
                    right = Ramp(at.x, -0.16f, 0.16f);
        vertex.binding = {{rig.hips, rig.chest, rig.thighs[0], rig.thighs[1]},
                          {1 - chest - legs, chest, legs * (1 - right), legs * right}};
    }
    return coat;
}

Mesh Cape(int points) {
    const auto scalloped = [=](Vec3 p) {
        // Lifts the edge by up to 0.022 where the cosine is 1, as at the very front, and lowers it
        // as much halfway to the next such place. Nothing moves above a height of 0.92, so the
        // neck keeps its shape.
        return p - axis::up * (0.022f * Ramp(p.y, 0.92f, 0.84f) * -std::cos(std::atan2(p.x, p.z) * float(points)));
    };
    // Two sides for each point are just enough for one high and one low vertex.
    const Mesh cloth = Dyed(Lathe({{0.288f, 0.86f}, {0.24f, 0.935f}, {0.1f, 1.01f}}, points * 2, 180), Swatch::Main);
    const Mesh edge = Dyed(Lathe({{0.2f, 0.86f}, {0.302f, 0.83f}, {0.288f, 0.86f}}, points * 2, 80), Swatch::Trim);
    // Cloth and edge are warped as one mesh, so that the rim they share at a height of 0.86 stays
    // closed. The flattening comes last because the scallops are spaced by angle on the round
    // shape.
    return (cloth + edge).Warped(scalloped).Scaled({1, 1, 0.78f});
}

void AddArm(Outfit& outfit, const Rig& rig, int side, float cuffRadius) {
    const Vec3 elbow = rig.Elbow(side), hand = rig.Hand(side), along = Normalized(hand - elbow);
    // The cuff ends 0.045 short of the middle of the hand. The hand's smallest radius is 0.058, so
    // it reaches back into the cuff and leaves no gap at the wrist.
    const float length = glm::distance(elbow, hand) - 0.045f;
    outfit.jacket += Dyed(Tube({{rig.Shoulder(side), 0.062f}, {elbow, 0.066f}}, 8), Swatch::Main).Bound(rig.arms[side]);
    // Modelled upwards from the elbow, then planted along the forearm. It starts 0.06 before the
    // elbow, so that it overlaps the upper sleeve where the arm bends.
    const Mesh sleeve =
        Dyed(Lathe({{0, -0.06f}, {0.064f, -0.015f}, {cuffRadius - 0.008f, length - 0.04f}}, 8, 180), Swatch::Main) +
        Dyed(Lathe({{cuffRadius - 0.01f, length - 0.045f},
                    {cuffRadius + 0.004f, length - 0.03f},
                    {cuffRadius + 0.004f, length},
                    {0, length - 0.01f}},
                   8, 70),
             Swatch::Trim);
    outfit.jacket += sleeve.Planted(elbow, along).Bound(rig.forearms[side]);
    // The sign mirrors the thumb, so that it points to the figure's middle on both hands.
    const Mesh thumb = Ball({0.026f, 0.026f, 0.034f}, 5).Moved({-Rig::Sign(side) * 0.028f, 0.005f, 0.048f});
    outfit.skin += (Ball({0.058f, 0.066f, 0.06f}, 8) + thumb).Moved(hand).Bound(rig.forearms[side]);
}

/// A brim and a crown along `path`, worn on the back of the head so that the face shows from above.
void AddHat(Outfit& outfit, const Rig& rig, const std::vector<Vec4>& path, const Mesh& charm) {
    const auto worn = [&](const Mesh& mesh) {
        // The heights 1.68 and 2 are those of the finished figure, so the hat must be in place
        // before it is jointed: below them it follows the head, above them the tip.
        return Jointed(mesh.Turned({-17, 0, 4}).Moved({0, 1.475f, -0.045f}), rig.head, 1.68f, rig.tip, 2);
    };
    // Raises the brim at the front and back and lets it droop at the sides: at a radius of 0.5 by
    // 0.043 up and 0.055 down.
    const auto floppy = [](Vec3 p) { return p + axis::up * (0.17f * (p.z * p.z - 1.3f * p.x * p.x)); };
    const Mesh brim = Dyed(Lathe({{0.2f, -0.01f}, {0.47f, -0.018f}}, 18), Swatch::Lining) +
                      Dyed(Lathe({{0.47f, -0.018f}, {0.5f, 0}, {0.47f, 0.018f}}, 18, 180), Swatch::Trim) +
                      Dyed(Lathe({{0.47f, 0.018f}, {0.27f, 0.04f}}, 18), Swatch::Main);
    Mesh crown = Tube(Spline(path, 2), 12);
    // The cloth is laid on a straight cone of as many points, whose wrapping the bent one takes over.
    std::vector<Vec4> straight = Spline(path, 2);
    // Keeps each point's width but spaces the points evenly up the y axis.
    for (size_t i = 0; i < straight.size(); ++i)
        straight[i] = {0, float(i), 0, straight[i].w};
    const Mesh cone = Patterned(Tube(straight, 12));
    // Works by index, so both tubes need the same number of path points and of sides; `at` throws
    // if the cone has fewer vertices.
    for (size_t i = 0; i < crown.vertices.size(); ++i)
        crown.vertices[i].uv = cone.vertices.at(i).uv;
    // Cuts the bent crown off level at the brim. It has to happen before `worn` tilts and lifts
    // the hat, while 0 is still the height of the brim.
    for (Vertex& vertex : crown.vertices)
        vertex.position.y = std::max(vertex.position.y, 0.0f);

    const Mesh band = Dyed(Lathe({{0.318f, 0.02f}, {0.285f, 0.115f}, {0.24f, 0.125f}}, 12, 70), Swatch::Accent);
    outfit.jacket += worn(brim.Warped(floppy) + crown + band);
    // The badge is first moved out to the front of the band and then turned by 24 degrees, which
    // carries it round the crown. The charm sits on the last point of the path, so a new path
    // takes it along.
    outfit.fixed += worn(Badge(5, 0.085f).Turned({-18, 0, 0}).Moved({0, 0.09f, 0.31f}).Turned({0, -24, 0}) +
                         charm.Moved(Vec3(path.back())));
}

/// Open towards +z, with a rolled edge that comes to a peak over the brow.
Mesh Hood() {
    const auto peaked = [](Vec3 p) {
        // The three factors keep the peak to the front, the upper half and the middle. Where all
        // are 1 the edge moves 0.045 up and 0.05 forward.
        const float peak = Ramp(p.z, -0.1f, 0.3f) * Ramp(p.y, 0.05f, 0.3f) * (1 - Ramp(std::abs(p.x), 0, 0.3f));
        return p + Vec3(0, 0.045f, 0.05f) * peak;
    };
    // A lathe turns its profile round the y axis; the quarter turn lays that axis along z. The
    // second number of each pair is therefore depth, from -0.4 at the back to the edge in front.
    const auto facing = [](const Outline& profile) { return Lathe(profile, 18, 180).Turned({90, 0, 0}); };
    const Mesh shell =
        facing({{0, -0.4f}, {0.19f, -0.36f}, {0.34f, -0.23f}, {0.41f, -0.05f}, {0.405f, 0.09f}, {0.365f, 0.2f}});
    // The shell is turned only while the pattern is laid on, and the turn back undoes it.
    Mesh cloth = Patterned(shell.Turned({90, 0, 0})).Turned({-90, 0, 0});
    cloth += Dyed(facing({{0.365f, 0.19f}, {0.372f, 0.235f}, {0.335f, 0.265f}, {0.318f, 0.22f}}), Swatch::Trim);
    // Starts at the very point where the trim ends, so that no gap shows inside the edge.
    cloth += Dyed(facing({{0.318f, 0.22f}, {0.27f, 0.02f}}), Swatch::Lining);
    return cloth.Warped(peaked)
        .Scaled({1.04f, 0.95f, 1})
        .Turned({-5, 0, 0})
        .Moved(Rig::headCenter + Vec3(0, 0.02f, -0.02f));
}

} // namespace

void AddCoat(Outfit& outfit, const Rig& rig, const Cut& cut) {
    constexpr float waist = 0.67f, girth = 0.205f;
    const float hem = cut.hemHeight;
    // Runs from the hem up to the neck. The second point lies halfway to the waist but only 0.38
    // of the way to its radius, which rounds the skirt: a hem of 0.3 gives 0.264 there, where a
    // straight line would give 0.2525.
    const Outline profile{{cut.hemRadius, hem},
                          {Lerp(cut.hemRadius, girth, 0.38f), (hem + waist) / 2},
                          {girth, waist},
                          {0.195f, 0.8f},
                          {0.16f, 0.93f}};
    // A cone from the axis down to the hem closes the coat from below, so the lining is what shows
    // under the skirt.
    const Mesh inside = Dyed(Lathe({{0, waist - 0.05f}, profile.front()}, 16), Swatch::Lining);
    outfit.jacket += Draped((Tailored(Lathe(profile, 16, 180)) + inside).Scaled(slim), rig);
    // The belt is draped by the same rule as the coat, so that the two bend together at the waist.
    outfit.fixed += Draped(
        Lathe({{girth + 0.026f, waist - 0.035f}, {girth + 0.012f, waist + 0.03f}, {girth - 0.02f, waist + 0.035f}}, 16)
                .Painted(leather)
                .Scaled(slim) +
            Ring(0.036f, 0.014f, 6, 3).Painted(gold).Turned({85, 0, 0}).Moved({0, waist, 0.2f}),
        rig);

    const Mesh scarfEnd = Cushion(Leaf(0.2f, 0.1f, 0.65f, 3), 0.035f, {0, 0.1f}, 0);
    // The scarf's ends point upwards as modelled, so 180 degrees would hang them straight down;
    // 168 and 212 spread them to either side of that.
    const Mesh scarf = Ring(0.145f, 0.052f, 12, 5).Turned({8, 0, 0}).Moved({0, 0.975f, 0.02f}) +
                       (scarfEnd.Turned({0, 0, 168}) + scarfEnd.Scaled(0.8f).Turned({0, 0, 212}))
                           .Turned({-24, 0, 0})
                           .Moved({0.05f, 0.96f, 0.2f});
    outfit.jacket += (Cape(cut.capePoints) + Dyed(scarf, Swatch::Accent)).Bound(rig.chest);
    for (const int side : {0, 1})
        AddArm(outfit, rig, side, cut.cuffRadius);
}

void AddLegs(Outfit& outfit, const Rig& rig, bool curledToes) {
    // The leg starts at a height of 0.17, inside the boot's cuff, which reaches up to 0.21 and is
    // wider there, so the lower end stays hidden.
    const Mesh leg = Patterned(
        Lathe({{0.06f, 0.17f}, {0.088f, 0.24f}, {0.098f, 0.32f}, {0.1f, 0.42f}, {0.09f, 0.58f}}, 8, 180), {0.5f, 1});
    // An empty mesh adds nothing to the sum below, so the plain boot needs no case of its own.
    const Mesh toe = curledToes
                         ? Tube({{0, 0.06f, 0.08f, 0.058f}, {0, 0.07f, 0.17f, 0.035f}, {0, 0.125f, 0.205f, 0.008f}}, 6)
                         : Mesh();
    const Mesh foot = Lathe({{0.078f, 0.022f}, {0.082f, 0.06f}, {0.058f, 0.105f}, {0, 0.122f}}, 10, 180);
    const Mesh sole = Lathe({{0, 0}, {0.084f, 0}, {0.084f, 0.024f}, {0.07f, 0.026f}}, 10);
    // Foot and sole get the same stretch and stay flush. A radius of 0.082 then reaches from
    // -0.083 at the heel to 0.163 in front; the toe and the shaft are given in final measures and
    // are left out.
    const auto longer = [](const Mesh& mesh) { return mesh.Scaled({1, 1, 1.5f}).Moved({0, 0, 0.04f}); };
    const Mesh boot =
        Dyed(longer(foot) + toe + Lathe({{0.07f, 0.05f}, {0.068f, 0.17f}}, 8), Swatch::Main) +
        Dyed(longer(sole), Swatch::Lining) +
        Dyed(Lathe({{0.066f, 0.15f}, {0.086f, 0.155f}, {0.092f, 0.205f}, {0.06f, 0.21f}}, 8, 60), Swatch::Trim) +
        Dyed(Ball(0.022f, 5).Moved({0, 0.122f, 0.082f}), Swatch::Accent);
    for (const int side : {0, 1}) {
        const Vec3 offset(Rig::Sign(side) * Rig::legSpacing, 0, 0);
        // Blends from the shin to the thigh over 0.18 round the knee, so that the cloth bends
        // without a crease.
        outfit.trousers += Jointed(leg.Moved(offset), rig.shins[side], Rig::kneeHeight - 0.08f, rig.thighs[side],
                                   Rig::kneeHeight + 0.1f);
        // Turned before it is moved, so that each boot turns about its own leg and not about the
        // middle of the figure.
        outfit.shoes += boot.Turned({0, Rig::Sign(side) * 8, 0}).Moved(offset).Bound(rig.shins[side]);
    }
}

void AddBackpack(Outfit& outfit, const Rig& rig) {
    // Bag, roll and badge are given relative to this point behind the back, so changing it moves
    // them together.
    const Vec3 middle(0, 0.76f, -0.31f);
    const Mesh bag =
        Patterned(Pillow({0.215f, 0.19f, 0.13f}, 12)) +
        Dyed(Pillow({0.225f, 0.085f, 0.145f}, 10).Turned({-12, 0, 0}).Moved({0, 0.125f, -0.005f}), Swatch::Trim) +
        Dyed(Ball({0.045f, 0.085f, 0.075f}, 6).Moved({0.22f, -0.06f, 0}).Paired(), Swatch::Trim) +
        Dyed(Block({0.06f, 0.13f, 0.02f}).Moved({0, -0.03f, -0.142f}), Swatch::Lining);
    const Mesh roll =
        Dyed(Lathe({{0.045f, -0.27f}, {0.075f, -0.26f}, {0.075f, 0.26f}, {0.045f, 0.27f}}, 8, 60), Swatch::Accent) +
        Dyed(Lathe({{0, -0.255f}, {0.045f, -0.27f}}, 8) + Lathe({{0.045f, 0.27f}, {0, 0.255f}}, 8) +
                 Lathe({{0.08f, 0.11f}, {0.08f, 0.15f}}, 8) + Lathe({{0.08f, -0.15f}, {0.08f, -0.11f}}, 8),
             Swatch::Trim);
    outfit.backpack += (bag + roll.Turned({0, 0, 90}).Moved({0, -0.235f, -0.03f})).Moved(middle).Bound(rig.pack);
    outfit.fixed += Badge(4, 0.055f).Moved(middle + Vec3(0, -0.01f, -0.158f)).Bound(rig.pack);
    // A pouch of the same cloth shows the choice from the front.
    const Mesh pouch = Dyed(Pillow({0.06f, 0.06f, 0.035f}, 6), Swatch::Main) +
                       Dyed(Ball({0.068f, 0.035f, 0.045f}, 6).Moved({0, 0.035f, 0}), Swatch::Trim);
    // Moved to the front first and then turned, which swings it round the body to one side. It
    // hangs from the hips, not from the pack.
    outfit.backpack += pouch.Turned({-16, 0, 0}).Moved({0, 0.605f, 0.25f}).Turned({0, -42, 0}).Bound(rig.hips);
}

void AddHeadwear(Outfit& outfit, const Rig& rig, Headwear headwear) {
    // The hood itself follows the head alone; trimmings must arrive already bound, since some of
    // them sway with the tip.
    const auto hooded = [&](const Mesh& trimmings) { outfit.jacket += Hood().Bound(rig.head) + trimmings; };
    switch (headwear) {
    case Headwear::CrookedHat:
        return AddHat(
            outfit, rig,
            {{0, 0.02f, 0, 0.3f}, {0, 0.25f, 0, 0.19f}, {0.02f, 0.47f, -0.02f, 0.095f}, {0.2f, 0.58f, -0.08f, 0.015f}},
            Ball(0.04f, 6).Painted(gold));
    case Headwear::CurledHat:
        return AddHat(outfit, rig,
                      {{0, 0.02f, 0, 0.3f},
                       {0, 0.24f, 0, 0.195f},
                       {-0.07f, 0.45f, -0.02f, 0.11f},
                       {-0.25f, 0.52f, -0.04f, 0.055f},
                       {-0.36f, 0.41f, -0.04f, 0.012f}},
                      Badge(5, 0.065f).Moved({0, -0.06f, 0}));
    case Headwear::TailedHood: {
        const Vec3 end(0.14f, 1.3f, -0.62f);
        const Mesh tail = Tube(Spline<Vec4>({{0, 1.46f, -0.18f, 0.2f},
                                             {0.02f, 1.56f, -0.42f, 0.115f},
                                             {0.08f, 1.47f, -0.59f, 0.055f},
                                             {end, 0.015f}},
                                            2),
                               8);
        Mesh trimmings = Dyed(tail, Swatch::Main) + Dyed(Ball(0.055f, 6).Moved(end), Swatch::Accent);
        for (Vertex& vertex : trimmings.vertices) {
            // The tail rises before it falls, so its height could not tell root from end, and the
            // blend goes by depth instead. The bobble's middle, at z -0.62, is wholly with the
            // tip.
            const float share = Ramp(vertex.position.z, -0.33f, -0.6f);
            vertex.binding = {{rig.head, rig.tip}, {1 - share, share, 0, 0}};
        }
        const Mesh feather = Cushion(Leaf(0.42f, 0.13f, 0.6f, 4), 0.035f, {0, 0.2f}, 0).Warped([](Vec3 p) {
            return p + axis::right * (0.6f * p.y * p.y);
        });
        trimmings += Jointed(Dyed(feather.Turned({-14, 30, -8}).Moved({0.33f, 1.47f, 0.1f}), Swatch::Accent), rig.head,
                             1.55f, rig.tip, 2.1f);
        outfit.fixed += Ball(0.04f, 6).Painted(gold).Moved({0.345f, 1.49f, 0.115f}).Bound(rig.head);
        return hooded(trimmings);
    }
    case Headwear::EaredHood: {
        const Mesh ear = Dyed(Cushion(Leaf(0.38f, 0.26f, 0.35f, 4), 0.12f, {0, 0.14f}), Swatch::Main) +
                         Dyed(Cushion(Leaf(0.24f, 0.14f, 0.35f, 3), 0.06f, {0, 0.09f}, 0)
                                  .Turned({-5, 0, 0})
                                  .Moved({0, 0.08f, 0.052f}),
                              Swatch::Accent);
        return hooded(
            Jointed(ear.Turned({0, 12, -27}).Moved({0.19f, 1.51f, 0.02f}).Paired(), rig.head, 1.6f, rig.tip, 2.1f));
    }
    case Headwear::CrestedHood: {
        Mesh crest;
        // Four leaves, each 0.03 shorter than the last, fan over the head at 24, 0, -24 and -48
        // degrees, from the brow to the back. Each is lifted off the middle of the head before
        // that last turn, so it travels along the skull.
        for (int i = 0; i < 4; ++i)
            crest += Cushion(Leaf(0.36f - 0.03f * float(i), 0.19f, 0.6f, 3), 0.13f, {0, 0.18f}, 0)
                         .Turned({0, 90, 0})
                         .Turned({-22, 0, 0})
                         .Moved({0, 0.3f, 0})
                         .Turned({24 - 24.0f * float(i), 0, 0});
        outfit.fixed += Badge(4, 0.09f).Turned({-25, 0, 0}).Moved({0, 1.67f, 0.26f}).Bound(rig.head);
        return hooded(Jointed(Dyed(crest.Moved(Rig::headCenter), Swatch::Accent), rig.head, 1.65f, rig.tip, 2.2f));
    }
    }
}

void AddStaff(Outfit& outfit, const Rig& rig, Staff staff) {
    // Staffs are modelled upright with the grip at the origin, which this puts into the hand of
    // side 1. Every part has to pass through it to get the same tilt.
    const auto held = [&](const Mesh& mesh) {
        return mesh.Turned({7, 0, -7}).Moved(rig.Hand(1)).Bound(rig.forearms[1]);
    };
    const auto pole = [](std::vector<Vec4> top) {
        // Adds the shaft below the grip and the grip itself, so callers give only the points above
        // the hand, from the bottom up.
        top.insert(top.begin(), {{0, -0.6f, 0, 0.016f}, {0, 0, 0, 0.022f}});
        return Tube(top, 5).Painted(wood);
    };
    switch (staff) {
    case Staff::None: break;
    case Staff::Crystal:
        // The gem's lower tip is 1.6 * 0.075 = 0.12 below its middle, at 0.4, and so sinks into
        // the cup, whose rim is at 0.42.
        outfit.fixed += held(pole({{0, 0.36f, 0, 0.028f}}) +
                             Lathe({{0.025f, 0.33f}, {0.065f, 0.42f}, {0, 0.41f}}, 6).Painted(gold) +
                             Gemstone(0.075f, Hex(0x2FD3E8)).Moved({0, 0.52f, 0}));
        break;
    case Staff::Lantern: {
        const Mesh lantern =
            Ball({0.07f, 0.075f, 0.07f}, 7).Painted(Rising(-0.06f, Hex(0xFFF8C9), 0.07f, Hex(0xFFB545))) +
            Cone(0.062f, 0.07f, 6).Painted(leather).Moved({0, 0.05f, 0});
        // The crook ends at (0.16, 0.5, 0.08), and the lantern's middle hangs 0.12 straight below
        // that; move both together.
        outfit.fixed += held(pole(Spline<Vec4>({{0, 0.42f, 0, 0.024f},
                                                {0.03f, 0.57f, 0.02f, 0.024f},
                                                {0.12f, 0.6f, 0.06f, 0.021f},
                                                {0.16f, 0.5f, 0.08f, 0.014f}},
                                               2)) +
                             lantern.Moved({0.16f, 0.38f, 0.08f}));
        break;
    }
    case Staff::Banner: {
        const Mesh flag =
            Extrusion({{0, 0}, {0.42f, 0.02f}, {0.3f, 0.16f}, {0.42f, 0.3f}, {0, 0.32f}}, 0.014f).Moved({0, 0.72f, 0});
        // The flag goes to the jacket so that it is coloured with the cloth, while pole, gem and
        // badge keep their own paint.
        outfit.jacket += held(Dyed(flag, Swatch::Main));
        outfit.fixed += held(pole({{0, 1.08f, 0, 0.02f}}) + Gemstone(0.045f, gold).Moved({0, 1.14f, 0}) +
                             Badge(4, 0.1f).Moved({0.15f, 0.88f, 0}));
        break;
    }
    }
}

void AddShield(Outfit& outfit, const Rig& rig) {
    const auto held = [&](const Mesh& mesh) {
        return mesh.Turned({0, -28, 0}).Moved(rig.Hand(0) + Vec3(-0.02f, 0.06f, 0.11f)).Bound(rig.forearms[0]);
    };
    const Outline outline = Symmetric({{0, -0.25f}, {0.14f, -0.14f}, {0.19f, 0}, {0.19f, 0.17f}, {0, 0.22f}});
    outfit.fixed += held(Extrusion(outline, 0.04f).Painted(gold) + Badge(4, 0.11f).Moved({0, 0, 0.03f}));
    // The cloth is the same outline at 0.83 of its size, a little in front of the middle of the
    // plate, which leaves a gold rim all round.
    outfit.jacket += held(Dyed(Sheet(outline).Scaled(0.83f).Moved({0, 0, 0.025f}), Swatch::Main));
}

} // namespace art
