// art-catching: the three balls and the scenery of the catching scene's day, night and dungeon.
#include "tools/art/Balls.h"
#include "tools/art/Emblems.h"
#include "tools/art/Model.h"
#include "tools/art/Occlusion.h"
#include "tools/art/Shapes.h"
#include "tools/art/Svg.h"
#include "tools/art/Workshop.h"

namespace art {
namespace {

// Shell, bindings and the height of the ball's node are all derived from this, but the highlight
// and the thicknesses of the bindings are fixed numbers that do not follow it.
constexpr float radius = 0.12f;

/// What binds a ball, as its bag picture draws it: the simple one woven, the normal one banded with a clasp, the good
/// one bearing a star. The clasp and the star face the thrower (-z).
Mesh Binding(int grade, const BallColours& colours) {
    const Paint binding(colours.binding);
    const Paint stone = Rising(-0.03f, colours.stone, 0.03f, Lerp(colours.stone, Hex(0xFFFFFF), 0.45f));
    Mesh mesh;
    if (grade == 0) { // three rows of weave, crossed by two lighter strands
        // The circle gives the ring's size and its height on the sphere: at 28 degrees these are
        // 0.883 and 0.469 of the radius, so that row shrinks to about 0.107 and sits 0.056 up. The
        // factor 1.008 lifts the strands just off the shell.
        for (const float latitude : {-28.0f, 0.0f, 28.0f}) {
            const Vec2 at = OnCircle(latitude);
            mesh += Ring(radius * 1.008f * at.x, 0.0055f, 22, 5).Moved({0, radius * at.y, 0});
        }
        // The rows are painted before the crossing strands join the mesh, since painting later
        // would also cover the strands' lighter colour.
        mesh = mesh.Painted(binding);
        for (const float longitude : {-21.0f, 21.0f}) {
            const Vec2 way = OnCircle(longitude);
            // Planting the ring along a level direction stands it upright, so it runs over both
            // poles. The two directions are 42 degrees apart, which makes the strands cross there.
            mesh += Ring(radius * 1.008f, 0.0045f, 22, 5)
                        .Planted(Vec3(0), {way.x, 0, way.y})
                        .Painted(Paint(Lerp(colours.binding, colours.shell, 0.3f)));
        }
    } else if (grade == 1) { // a broad band round the middle, closed by a round clasp
        mesh += Ring(radius * 1.01f, 0.016f, 24, 6).Painted(binding);
        // The clasp's base is at 0.1188, slightly inside the shell's radius of 0.12, so no gap
        // shows behind it.
        mesh += Cylinder(0.029f, 0.014f, 0.004f, 14).Painted(stone).Planted({0, 0, -radius * 0.99f}, {0, 0, -1});
    } else { // a star set in the glass
        mesh += Extrusion(Rounded(Star(5, radius * 0.5f, radius * 0.22f), 1), 0.03f, 0.005f)
                    .Painted(stone)
                    .Moved({0, 0, -radius});
    }
    return mesh;
}

/// A ball of the thrower's craft, drawn as its bag picture: a glossy shell and what binds it. Each clip is a trigger of
/// the ball.
Model BallOf(const std::string& name, int grade) {
    // The grade is used as an index directly, so it must be one that ballColours has; main passes
    // 0 to 2.
    const BallColours& colours = ballColours[grade];
    Model model(name);
    // The node is one radius up and the parts are modelled round its centre, so the ball rests on
    // the ground at y = 0 and turns and scales about its middle.
    const int shell = model.AddNode("Shell", {0, radius, 0});
    Mesh mesh = Ball(radius, 14)
                    .Painted(Rising(-radius, Lerp(colours.shell, Hex(0x1D1B3A), 0.35f), radius,
                                    Lerp(colours.shell, Hex(0xFFFFFF), 0.3f)));
    mesh += Binding(grade, colours);
    mesh += Ball(0.03f, 6).Painted(Paint(Hex(0xFFFFFF))).Moved({0.045f, 0.065f, -0.075f}).Scaled(0.5f);
    model.Add(Occluded(mesh, {.strength = 0.35f}), materials::lit, shell);

    const auto still = [](Pose&, float) {};
    model.Animate("Idle", 2, true, [=](Pose& pose, float t) { pose[shell].Move({0, 0.006f * Wave(t), 0}); });
    model.Animate("Zero", 0.1f, false, still);
    model.Animate("Return", 0.3f, false, [=](Pose& pose, float t) { pose[shell].Scale(0.6f + 0.4f * t); });
    // The factor 1 - t fades the swing out, so the clip ends with the ball upright.
    model.Animate("Miss", 0.5f, false,
                  [=](Pose& pose, float t) { pose[shell].Turn({0, 0, 40 * Wave(t, 2) * (1 - t)}); });
    // Half a wave over the clip swells the ball to 1.15 midway and brings it back to 1, while the
    // tilt grows evenly and is still at 25 degrees at the end.
    model.Animate("Catching", 0.4f, false,
                  [=](Pose& pose, float t) { pose[shell].Scale(1 + 0.15f * Wave(t * 0.5f)).Turn({-25 * t, 0, 0}); });
    model.Animate("Caught", 0.6f, false, [=](Pose& pose, float t) { pose[shell].Scale(1 + 0.2f * Wave(t * 0.5f)); });
    // A try is a wobble of about 0.42 s, a pause, and the next wobble; the scene waits for as many.
    const auto wobbles = [=](float strength, int count) {
        return [=](Pose& pose, float t) {
            // The fraction t is turned back into seconds, so a wobble has the same pace in the
            // short and the long Try clips. These two lengths repeat the ones given to Animate for
            // those clips and must change with them. Any count but 1 is taken as two.
            const float seconds = t * (count == 1 ? 1.25f : 2.8333333f);
            // The time starts over every 1.4166666 seconds: halfway through a clip of 2.8333333 it
            // is back at 0 and the second wobble begins.
            const float local = std::fmod(seconds, 1.4166666f);
            // Two full waves fit in the wobble, so it ends at 0 and the pause begins without a
            // jump.
            const float swing = local < 0.4166666f ? Wave(local / 0.4166666f, 2) : 0;
            // The absolute value lifts the ball on swings to either side, so it never sinks below
            // its resting height.
            pose[shell].Turn({0, 0, strength * swing}).Move({0, 0.01f * std::abs(swing), 0});
        };
    };
    model.Animate("Shake", 0.4166666f, false, wobbles(8, 1));
    model.Animate("Try_Weak_twice", 2.8333333f, false, wobbles(10, 2));
    model.Animate("Try_Medium_once", 1.25f, false, wobbles(20, 1));
    model.Animate("Try_Medium_twice", 2.8333333f, false, wobbles(20, 2));
    model.Animate("Try_Strong_once", 1.25f, false, wobbles(32, 1));
    model.Animate("Try_Strong_twice", 2.8333333f, false, wobbles(32, 2));
    return model;
}

Model Boulder() {
    Mesh mesh = Rock({1.4f, 0.8f, 1.1f}, 11).Painted(Rising(0, Hex(0x8C8FA3), 0.8f, Hex(0xC9CAD6))).Faceted(0.05f);
    mesh += Rock({0.6f, 0.35f, 0.5f}, 5).Painted(Rising(0, Hex(0x7F8296), 0.35f, Hex(0xB8B9C8))).Moved({0.8f, 0, 0.3f});
    mesh += Ball({0.5f, 0.12f, 0.4f}, 8).Painted(Paint(Hex(0x6FAE4F))).Moved({-0.2f, 0.74f, 0.05f});
    Model model("Boulder");
    // The two rocks and the moss are joined before Occluded sees them, so it works on the whole
    // shape and not on each piece alone.
    model.Add(Occluded(mesh, {.strength = 0.5f}));
    return model;
}

Model Bush() {
    const Paint leaves = Rising(0, Hex(0x3E8F4E), 0.9f, Hex(0x9FD45E));
    Mesh mesh;
    // Five balls stand 72 degrees apart round the middle one. Their radii cycle through 0.42, 0.38
    // and 0.34, which keeps the outline uneven without any random numbers.
    for (int i = 0; i < 5; ++i)
        mesh +=
            Ball(0.42f - 0.04f * float(i % 3), 8).Painted(leaves).Moved(Heading(72.0f * i) * 0.35f + Vec3(0, 0.38f, 0));
    mesh += Ball(0.5f, 9).Painted(leaves).Moved({0, 0.55f, 0});
    // Seven steps of 51 degrees come to 357, nearly a full round. The pitch cycles through 20, 29
    // and 38 degrees, and the colours alternate, beginning with pink.
    for (int i = 0; i < 7; ++i)
        mesh += Ball(0.06f, 5)
                    .Painted(Paint(i % 2 ? Hex(0xFFF1A8) : Hex(0xFF8FB1)))
                    .Moved(Heading(51.0f * i + 9, 20 + 9.0f * (i % 3)) * 0.62f + Vec3(0, 0.5f, 0));
    Model model("Bush");
    const int top = model.AddNode("Top");
    model.Add(Occluded(mesh), materials::lit, top);
    // The second wave is a quarter ahead, so the two tilts do not peak together and the bush
    // circles gently instead of rocking along one line.
    model.Animate("Idle", 5, true,
                  [=](Pose& pose, float t) { pose[top].Turn({1.5f * Wave(t), 0, 2 * Wave(t, 1, 0.25f)}); });
    return model;
}

Model Mushroom() {
    Mesh mesh = Cylinder(0.07f, 0.32f, 0.02f, 10).Painted(Paint(Hex(0xF4E9D2)));
    mesh +=
        Ball({0.24f, 0.14f, 0.24f}, 10).Painted(Rising(0.3f, Hex(0xD9534F), 0.44f, Hex(0xF07A63))).Moved({0, 0.32f, 0});
    for (int i = 0; i < 5; ++i)
        mesh += Ball(0.03f, 5).Painted(Paint(Hex(0xFFFBEF))).Moved(Heading(72.0f * i, 40) * 0.2f + Vec3(0, 0.33f, 0));
    // The small mushroom's stem and its cap below share the offset 0.22, 0.08 and have to be moved
    // together.
    mesh += Cylinder(0.05f, 0.2f, 0.02f, 8).Painted(Paint(Hex(0xF4E9D2))).Moved({0.22f, 0, 0.08f});
    mesh += Ball({0.15f, 0.09f, 0.15f}, 8).Painted(Paint(Hex(0xE8A33D))).Moved({0.22f, 0.2f, 0.08f});
    Model model("Mushroom");
    model.Add(Occluded(mesh, {.strength = 0.4f}));
    return model;
}

/// A broken column of the dungeon, with a glowing rune band.
Model Pillar() {
    const Paint stone = Rising(0, Hex(0x4A3F6B), 3, Hex(0x8678B0));
    Mesh mesh = Block({1.1f, 0.35f, 1.1f}, 0.06f).Painted(Paint(Hex(0x3E355C))).Moved({0, 0.17f, 0});
    // The shaft stands from 0.35 to 2.95, and the broken top begins at 2.9, so they overlap a
    // little.
    mesh += Cylinder(0.38f, 2.6f, 0.05f, 10).Painted(stone).Moved({0, 0.35f, 0}).Faceted(0.04f);
    mesh += Rock({0.8f, 0.45f, 0.8f}, 3).Painted(stone).Moved({0, 2.9f, 0});
    mesh += Rock({0.5f, 0.3f, 0.4f}, 9).Painted(stone).Moved({0.75f, 0, 0.45f});
    Model model("Pillar");
    model.Add(Occluded(mesh, {.strength = 0.55f}));
    // The band has a node of its own so that it can turn and drift along the shaft, and is added
    // apart from the stone because it takes the unlit material and no occlusion.
    const int band = model.AddNode("Runes", {0, 1.5f, 0});
    model.Add(Ring(0.4f, 0.035f, 14, 4).Painted(Paint(Hex(0xB98CFF))).Planted(Vec3(0), {0, 1, 0}), materials::unlit,
              band);
    model.Animate("Idle", 6, true,
                  [=](Pose& pose, float t) { pose[band].Turn({0, 360 * t, 0}).Move({0, 0.1f * Wave(t), 0}); });
    return model;
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    art::Workshop workshop("catching");
    workshop.Add("Models/Catching/BallSimple", [] { return art::BallOf("BallSimple", 0); });
    workshop.Add("Models/Catching/BallNormal", [] { return art::BallOf("BallNormal", 1); });
    workshop.Add("Models/Catching/BallGood", [] { return art::BallOf("BallGood", 2); });
    workshop.Add("Models/Catching/Boulder", art::Boulder);
    workshop.Add("Models/Catching/Bush", art::Bush);
    workshop.Add("Models/Catching/Mushroom", art::Mushroom);
    workshop.Add("Models/Catching/Pillar", art::Pillar);
    // Each lambda keeps a reference to the entry in art::elements itself, not to a copy local to
    // the loop, so it still holds when the maker is called later.
    for (const art::Element& element : art::elements)
        // The caption's; the small ones are the collection's.
        workshop.Add(std::string("UI/Sprites/ElementTypes/Medium/") + element.name,
                     [&element] { return art::ElementIcon(element); });
    return workshop.Run(argc, argv);
}
