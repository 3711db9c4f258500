/*
 * Colours areas of the clay, chosen by the look's kind. A marking is a set of forms or a function
 * of position, negative where the colour goes: a maximum keeps what two areas share, a minimum
 * joins them, and a minus sign cuts one out. Places come from casts onto the skin or from the
 * head's centre and radii, so the clay and the layout must be finished first. The functions
 * capture copies and hold no reference to the figure.
 */
#include "tools/art/creatures/Markings.h"

#include <algorithm>

namespace art {
namespace {

/// An oval on the skin; `size` is its half width and half height.
Form Dab(const Clay::Spot& spot, Vec2 size, float roll = 0) {
    // The depth is 0.8 of the larger half size, so that the oval still reaches the skin where it
    // curves away: 0.5 by 0.36 gets 0.4. The roll applies first, and so turns the oval about the
    // skin's normal.
    return Form::Egg(spot.position, {size, std::max(size.x, size.y) * 0.8f},
                     LookRotation(spot.normal) * FromEuler({0, 0, roll}));
}

// `shift` is in degrees from the eye. Its yaw and the roll change sign with the side, which keeps
// the pair symmetrical: with eyes at 29, a shift of 5 gives 34 and -34.
void AroundEyes(Figure& f, const Look& look, Vec2 size, Vec2 shift, float roll) {
    std::vector<Form> forms;
    for (const float side : bothSides)
        forms.push_back(Dab(f.OnHead(side * (f.face.eyeYaw + shift.x), f.face.eyeRise + shift.y),
                            size * f.HeadRadius() * f.face.scale * look.size, side * roll));
    f.clay.Stain(forms, look.main);
}

void Spots(Figure& f, const Look& look) {
    const float size = f.HeadRadius() * look.size;
    // The spots on the head are uneven on purpose of variety, while those on the back are mirrored
    // in pairs.
    std::vector<Form> spots{Dab(f.OnHead(32, 48), Vec2(0.2f * size)), Dab(f.OnHead(-8, 40), Vec2(0.13f * size)),
                            Dab(f.OnHead(-42, 52), Vec2(0.17f * size)), Dab(f.OnHead(82, 24), Vec2(0.17f * size))};
    for (const float side : bothSides)
        for (const Vec2& place : {Vec2(0.15f, 1.15f), Vec2(0.55f, 0.55f), Vec2(0.85f, 1.3f)})
            spots.push_back(Dab(f.OnBack(place.x, side * place.y), Vec2(0.2f * size)));
    f.clay.Stain(spots, look.main);
}

void Stripes(Figure& f, const Look& look) {
    const float size = f.HeadRadius() * look.size;
    std::vector<Form> stripes{Dab(f.OnHead(0, 48), Vec2(0.1f, 0.42f) * size)};
    for (const float side : bothSides) {
        stripes.push_back(Dab(f.OnHead(side * 27, 52), Vec2(0.085f, 0.3f) * size));
        stripes.push_back(Dab(f.OnHead(side * 82, -2), Vec2(0.36f, 0.09f) * size));
    }
    for (const float along : {0.1f, 0.5f, 0.9f}) {
        const Clay::Spot spot = f.OnBack(along);
        // Centred on the spine and thin along it, but wider than the trunk, so that each stripe
        // wraps down over the flanks.
        stripes.push_back(Form::Egg(spot.position, {f.trunk.radii.x * 1.6f, 0.036f, f.trunk.radii.x * 1.25f},
                                    LookRotation(spot.normal, axis::forward)));
    }
    f.clay.Stain(stripes, look.main);
}

/// Rings around the trunk, across its longer axis, that spare the face.
void Bands(Figure& f, const Look& look) {
    // If head and body share a bone, an egg around the head would spare the whole creature. A ball
    // at the front of the face is spared instead.
    const bool allHead = f.rig.head == f.rig.body;
    // Index 2 is z, for a trunk clearly longer than it is tall; near ties go to y.
    const int along = f.trunk.radii.z > f.trunk.radii.y * 1.05f ? 2 : 1;
    const Form face = allHead ? Form::Ball(f.OnHead(0, 0).position, f.HeadRadius() * 0.92f)
                              : Form::Egg(f.head.center, f.head.radii * 1.22f);
    const float period = 0.19f * look.size;
    f.clay.Stain(
        [=](Vec3 p) {
            // Measures from the middle of each period and colours 0.22 of it either way. At size 1
            // the period is 0.19, which gives bands of about 0.084 and gaps of about 0.106.
            return std::max(std::abs(engine::Repeat(p[along], period) - period / 2) - period * 0.22f,
                            -face.Distance(p));
        },
        look.main);
}

/// All of the head above a line that dips to a peak on the forehead.
void Cap(Figure& f, const Look& look) {
    const auto [center, radii] = f.head;
    const Form skull = Form::Egg(center, radii * 1.45f);
    // Follows the eyes, in units of the head's radius: a rise of 0 puts the peak 0.2 above the
    // centre.
    const float brow = std::sin(glm::radians(f.face.eyeRise)) + 0.2f;
    f.clay.Stain(
        [=](Vec3 point) {
            const Vec3 p = (point - center) / radii;
            // With eyes at 0, the line climbs from 0.2 in the middle to 0.5 at an x of 0.54, then
            // falls again towards the sides. Behind a z of 0.2 it sinks further, so that the cap
            // covers the back of the head.
            const float line =
                brow + 0.3f * std::sin(std::min(std::abs(p.x) * 2.9f, 4.2f)) - 0.7f * std::max(0.2f - p.z, 0.0f);
            // Multiplying by radii.y turns the height back into a length, comparable with the
            // skull's distance. The skull keeps the colour off the trunk.
            return std::max((line - p.y) * radii.y, skull.Distance(point));
        },
        look.main);
}

/// As if dipped head first in icing that has begun to run.
void Icing(Figure& f, const Look& look) {
    const auto [center, radii] = f.head;
    const Form skull = Form::Egg(center + Vec3(0, radii.y * 0.4f, 0), radii * 1.6f);
    f.clay.Stain(
        [=](Vec3 point) {
            const Vec3 p = (point - center) / radii;
            // The cosine makes seven drips around the head, one of them at the very front, where
            // the angle is 0. There the line is at 0.49 for a z of 1.
            const float line = 0.46f + 0.14f * p.z - 0.11f * std::cos(std::atan2(p.x, p.z) * 7);
            return std::max((line - p.y) * radii.y, skull.Distance(point));
        },
        look.main);
}

/// Lines from the crown down, as on a gourd.
void Ribs(Figure& f, const Look& look) {
    const auto [center, radii] = f.head;
    const Form skull = Form::Egg(center, radii * 1.5f),
               face = Dab(f.OnHead(0, -8), Vec2(0.85f, 0.62f) * f.HeadRadius());
    f.clay.Stain(
        [=](Vec3 point) {
            const Vec3 p = point - center;
            // Near a line, sin(4a) / 4 is close to the angle itself, and the radius turns that
            // into a length, so the eight lines keep an even width. Within 0.064 of the axis they
            // merge into one patch at the crown.
            const float offLine = std::abs(std::sin(std::atan2(p.x, p.z) * 4)) * std::hypot(p.x, p.z) / 4;
            return std::max({offLine - 0.016f, skull.Distance(point), -face.Distance(point)});
        },
        look.main);
}

/// The straps and the rim of a chest's lid.
void Straps(Figure& f, const Look& look) {
    const auto [center, radii] = f.head;
    f.clay.Stain(
        [=](Vec3 point) {
            const Vec3 p = point - center;
            const float aboveRim = p.y - radii.y * 0.58f;
            // The rim runs all the way round, while the straps, at 0.55 of the half width, are cut
            // off below it by -aboveRim. Both are 0.064 wide.
            return std::min(std::abs(aboveRim), std::max(std::abs(std::abs(p.x) - radii.x * 0.55f), -aboveRim)) -
                   0.032f;
        },
        look.main);
}

} // namespace

void AddMarking(Figure& figure, const Look& look) {
    static const Catalogue<void (*)(Figure&, const Look&)> markings{
        {"spots", Spots},
        {"stripes", Stripes},
        {"bands", Bands},
        {"cap", Cap},
        {"ribs", Ribs},
        {"straps", Straps},
        {"icing", Icing},
        {"mask", [](Figure& f, const Look& l) { AroundEyes(f, l, {0.5f, 0.36f}, {5, -1}, -14); }},
        {"face", [](Figure& f, const Look& l) { AroundEyes(f, l, {0.58f, 0.6f}, {-5, -7}, 0); }},
        {"cheeks", [](Figure& f, const Look& l) { AroundEyes(f, l, {0.8f, 0.42f}, {3, -34}, 12); }},
        {"brows", [](Figure& f, const Look& l) { AroundEyes(f, l, {0.16f, 0.11f}, {-4, 28}, 15); }},
        {"blaze",
         [](Figure& f, const Look& l) {
             f.clay.Stain(Dab(f.OnHead(0, 36), Vec2(0.2f, 0.66f) * f.HeadRadius() * l.size), l.main);
         }},
        {"visor",
         [](Figure& f, const Look& l) {
             // A single oval in the middle of the face, which follows the height of the eyes but
             // not their spacing.
             f.clay.Stain(
                 Dab(f.OnHead(0, f.face.eyeRise - 4), Vec2(0.95f, 0.58f) * f.HeadRadius() * f.face.scale * l.size),
                 l.main);
         }},
        {"socks",
         [](Figure& f, const Look& l) {
             // Colours everything below a fixed height above y = 0, whatever part of the body it
             // belongs to.
             f.clay.Stain([top = f.Grown(0.085f, 0.14f) * l.size](Vec3 p) { return p.y - top; }, l.main);
         }},
        {"dusk",
         [](Figure& f, const Look& l) {
             // The ball is centred above and behind the head, so the tint comes down from the
             // crown.
             f.clay.Tint(Form::Ball(f.head.center + f.head.radii * Vec3(0, 1.35f, -0.3f), f.HeadRadius() * l.size),
                         l.main, f.HeadRadius() * 1.2f);
         }},
    };
    Pick(markings, look.kind)(figure, look);
}

} // namespace art
