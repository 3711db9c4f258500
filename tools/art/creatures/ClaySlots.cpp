// The traits that change the body itself.
#include "tools/art/Shapes.h"
#include "tools/art/creatures/Face.h"
#include "tools/art/creatures/Markings.h"
#include "tools/art/creatures/Slot.h"

#include <algorithm>

namespace art {
namespace {

// Each path point is a centre with its radius in w, relative to the tail root. The path is
// smoothed, scaled and laid down as a chain of limbs. The end point and direction are then left in
// the figure, and a coloured tip is stained on where the shape has one.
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
    // A twin tail has no shape of its own: it is the bushy one built on both sides, and every
    // other kind skips the side of -1.
    const Shape& shape = Pick(shapes, look.kind == "twin" ? "bushy" : look.kind);
    const float scale = f.Grown(0.78f, 1.15f) * look.size;
    const int bone = f.TailBone();
    for (const float side : {-1.0f, 1.0f}) {
        if (side < 0 && look.kind != "twin") continue;
        std::vector<Vec4> path = Spline(shape.path, 3);
        // Radii shrink with the creature but stop at 0.028: at a scale of 0.8 a radius of 0.03
        // would become 0.024 and is raised, so thin ends keep some body.
        for (Vec4& point : path)
            point = Vec4(f.tailRoot + OnSide(point, side) * scale, std::max(point.w * scale, 0.028f));
        // When the trait has the coat's own colour, the tail takes the coat's paint instead of a
        // flat colour, so it matches the body.
        const Paint paint = look.main == f.colors.coat ? f.coat : Paint(look.main);
        for (size_t i = 1; i < path.size(); ++i)
            f.clay.Add(Form::Limb(path[i - 1], path[i - 1].w, path[i], path[i].w), paint, i == 1 ? 0.04f : 0.005f,
                       bone);
        // For twin tails the second pass overwrites the first, so tip and direction end up
        // describing the tail on the side of +1.
        f.tailTip = path.back();
        f.tailDirection = Normalized(Vec3(path.back() - path[path.size() - 2]));
        if (shape.tipped == 0) continue;
        const Form tip = Form::Ball(f.tailTip, shape.tipped * scale);
        // The larger of the two distances cuts an egg, a tenth bigger than the head, out of the
        // tip's ball. Without it, a tail that curls up close to the head would colour the head
        // too.
        f.clay.Stain([tip, head = Form::Egg(f.head.center, f.head.radii * 1.1f)](
                         Vec3 p) { return std::max(tip.Distance(p), -head.Distance(p)); },
                     look.second);
    }
}

/// Balls of fleece that keep their own colour up to where they meet the body.
void AddFleece(Figure& f, const std::vector<Form>& balls, Color color, int bone) {
    // This copy has to be taken before the loop adds the balls, since the stain compares the
    // fleece with the body as it was. Whatever was added to the clay earlier counts as body here.
    const Clay bare = f.clay;
    Clay fleece;
    for (const Form& ball : balls) {
        f.clay.Add(ball, color, 0.012f, bone);
        fleece.Add(ball, color, 0.012f);
    }
    f.clay.Stain(
        [=](Vec3 p) {
            // Near the fleece, a point belongs to whichever surface is closer. On a ball with the
            // body 0.1 away the result is 0 - 0.1, so it is coloured; on the body with a ball 0.03
            // away it is 0.03 - 0, so it is not. Further out than 0.05 the plain distance is
            // enough.
            const float own = fleece.Distance(p);
            return own > 0.05f ? own : own - bare.Distance(p);
        },
        color);
}

void Fleece(Figure& f, const Look& look) {
    std::vector<Form> balls;
    const float r = f.HeadRadius() * look.size;
    if (look.kind == "ruff") {
        // Nine balls 40 degrees apart close the ring round the neck. The drop varies between -0.01
        // and 0.05 along the way, which tilts the ring.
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
        // Steps of 137.5 degrees, the golden angle, keep the balls from lining up in columns. The
        // pitch falls from 75 to 75 - 5.4 * 17 = -16.8 degrees, so the underside stays bare.
        for (int i = 0; i < 18; ++i)
            balls.push_back(
                Form::Ball(center + Heading(137.5f * i, 75 - 5.4f * i) * radii * 0.9f, radii.x * 0.62f * look.size));
    } else {
        throw std::invalid_argument(fmt::format("no such fleece: \"{}\"", look.kind));
    }
    // Mane and fringe have to follow the head when it turns; ruff and wool stay with the body.
    AddFleece(f, balls, look.main, look.kind == "mane" || look.kind == "fringe" ? f.rig.head : f.rig.body);
}

/// Draws the top of the head out into a curling point.
void Peak(Figure& f, const Look& look) {
    // The trait's size goes into the height only. The radii of the limbs depend on the head alone,
    // so a bigger peak is taller but no thicker.
    const float r = f.HeadRadius(), tall = look.size * f.Grown(0.85f, 1.1f);
    const Vec3 top = f.OnHead(0, 90).position, middle = top + Vec3(0.04f, 0.3f * tall, -0.04f) * r;
    // The root starts 0.55 of a head radius below the top, so that the peak grows out of the head
    // and does not merely touch it.
    f.clay.Add(Form::Limb(top - Vec3(0, 0.55f * r, 0), 0.62f * r, middle, 0.24f * r), f.coat, 0.07f, f.rig.head);
    f.clay.Add(Form::Limb(middle, 0.24f * r, top + Vec3(0.32f, 0.68f, -0.1f) * r * tall, 0.09f * r), f.coat, 0.01f,
               f.rig.head);
    f.clay.Tint(Form::Ball(top + Vec3(0.2f, 0.7f, 0) * r * tall, 0.65f * r), look.main, 0.9f * r);
}

/// A carapace over the trunk, with raised patches.
void Carapace(Figure& f, const Look& look) {
    const Vec3 radii = f.trunk.radii * Vec3(1.2f, 1.42f, 1) * look.size;
    const Vec3 center = f.trunk.center + f.trunk.radii * Vec3(0, -0.08f, -0.12f);
    // Rim and dome are turned separately to get a colour each. Both profiles contain the point
    // (1.08, 0.04), so they meet without a gap; move it in one and it must move in the other.
    Mesh shell = Lathe({{0.8f, -0.16f}, {1.1f, -0.1f}, {1.08f, 0.04f}}, 14, 180).Painted(look.second);
    shell += Lathe({{1.08f, 0.04f}, {0.99f, 0.1f}, {0.9f, 0.43f}, {0.68f, 0.73f}, {0.37f, 0.93f}, {0, 1}}, 14, 180)
                 .Painted(look.main);
    const Mesh patch = Lathe({{0.25f, -0.03f}, {0, 0.05f}}, look.kind == "plated" ? 6 : 9, 180)
                           .Painted(look.second)
                           .Scaled(look.kind == "plated" ? 1.2f : 0.85f);
    // Seven patches in a lower ring and three near the top, planted while the shell still has unit
    // size, so that the scaling below stretches them along with it.
    shell += patch.Planted(Heading(0, 33), Heading(0, 33)).Around(7) +
             patch.Planted(Heading(40, 66), Heading(40, 66)).Around(3);
    // The shell itself is a trimming and not clay. The clay egg added next reaches 0.3 + 0.62 =
    // 0.92 of the shell's height, so its top stays just under the dome's top at 1.
    f.trimmings += shell.Scaled(radii).Moved(center).Bound(f.rig.body);
    // What grows on the back now grows on the shell.
    f.clay.Add(Form::Egg(center + Vec3(0, radii.y * 0.3f, 0), radii * Vec3(0.8f, 0.62f, 0.8f)), look.main, 0.005f,
               f.rig.body);
}

void Spiral(Figure& f, const Look& look) {
    const float radius = f.Grown(0.31f, 0.38f) * look.size;
    std::vector<Vec4> path;
    // 28 steps of 26 degrees make 728 degrees, a little over two turns. By the end shrink is about
    // 0.18, which takes the ring from 0.68 to 0.12 and the tube from 0.36 to 0.06.
    for (int i = 0; i <= 28; ++i) {
        const float shrink = std::pow(0.94f, float(i));
        path.emplace_back(OnCircle(-60 + 26.0f * i) * 0.68f * shrink, 0, 0.36f * shrink);
    }
    // The inner turns are as wide as the outer one, so the spiral shows from both sides.
    const auto widen = [](Vec3 p) { return Vec3(p.x, p.y, p.z / (0.22f + 0.75f * glm::length(Vec2(p)))); };
    // The small ball fills the hole that the tube leaves in the middle. Paint goes on before the
    // warp, so the colours follow the distance in the unwarped spiral.
    const Mesh shell =
        (Tube(path, 8) + Ball({0.2f, 0.2f, 0.15f}, 6)).Painted(Radial({}, look.second, 1, look.main)).Warped(widen);
    const Vec3 center = f.OnBack(0.5f).position + Vec3(0, radius * 0.72f, 0);
    f.trimmings += shell.Scaled(radius).Turned(Vec3(0, 68, 0)).Moved(center).Bound(f.rig.body);
}

void Shell(Figure& f, const Look& look) {
    // Carapace reads the kind again to choose its patches and tests for "plated" only, so a
    // further kind sent there gets the patches of "dotted".
    static const Catalogue<void (*)(Figure&, const Look&)> shells{
        {"plated", Carapace}, {"dotted", Carapace}, {"spiral", Spiral}};
    Pick(shells, look.kind)(f, look);
}

} // namespace

std::vector<Slot> ClaySlots() {
    return {
        {"marks", AddMarking, "accent", "accent"}, {"snout", AddSnout, "belly", "dark"},
        {"peak", Peak, "accent", "accent"},        {"tail", Tail, "coat", "belly"},
        {"fleece", Fleece, "belly", "belly"},      {"shell", Shell, "accent", "trim"},
    };
}

} // namespace art
