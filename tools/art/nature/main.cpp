// art-nature: a tree and a crystal that any scene may use.
#include "tools/art/Clay.h"
#include "tools/art/Model.h"
#include "tools/art/Occlusion.h"
#include "tools/art/Shapes.h"
#include "tools/art/Workshop.h"

namespace art {
namespace {

// Trunk and crown are separate clays because the crown hangs on a node of its own, which lets it
// sway while the trunk stands still.
Model Tree() {
    const Paint bark = Rising(0, Hex(0x8A5A3C), 2, Hex(0xB98556));
    Clay trunk;
    trunk.Add(Form::Limb({0, 0.1f, 0}, 0.3f, {0.08f, 2.1f, 0}, 0.17f), bark);
    trunk.Add(Form::Limb({0.05f, 1.2f, 0}, 0.13f, {-0.7f, 2.1f, 0.1f}, 0.1f), bark, 0.15f);
    for (const float yaw : {20.0f, 140.0f, 260.0f})
        trunk.Add(Form::Limb({0, 0.3f, 0}, 0.16f, Heading(yaw) * 0.55f, 0.09f), bark, 0.2f);

    const Paint leaves = Rising(1.7f, Hex(0x3FA05A), 3.9f, Hex(0xB4E060));
    Clay crown;
    crown.Add(Form::Ball({0.05f, 3.15f, 0}, 0.9f), leaves);
    // Five balls 72 degrees apart, at heights 2.35 and 2.6 by turns. As five is odd, the last and
    // the first are neighbours at the same height.
    for (int i = 0; i < 5; ++i)
        crown.Add(Form::Ball(Heading(72.0f * i) * 0.85f + Vec3(0, i % 2 ? 2.6f : 2.35f, 0), 0.68f), leaves, 0.1f);

    Mesh fruit;
    for (int i = 0; i < 6; ++i) {
        // Each fruit goes where a ray from inside the crown leaves it, so the fruits follow the
        // surface when the balls above change.
        const Clay::Spot spot = crown.Exit({0, 2.7f, 0}, Heading(62.0f * i + 10, i % 2 ? 32 : -8));
        fruit += Ball(0.11f, 6).Painted(Hex(0xFF7A5C)).Moved(spot.position);
    }

    Model model("Tree");
    const int top = model.AddNode("Crown", {0, 2, 0});
    model.Add(Occluded(trunk.ToMesh(150)));
    // The crown is modelled in the tree's coordinates. Moving it down by 2 cancels the node's
    // height of 2, so it rests where it was modelled but turns about (0, 2, 0) instead of the
    // ground.
    model.Add(Occluded(crown.ToMesh(520) + fruit).Moved({0, -2, 0}), materials::lit, top);
    model.Animate("Idle", 4, true, [=](Pose& pose, float t) { pose[top].Turn({Wave(t, 2), 0, 2.5f * Wave(t)}); });
    return model;
}

Model Crystal() {
    // Width and tip scale with the height. Painting before planting makes the colours run along
    // each shard, even a leaning one.
    const auto shard = [](float height) {
        return Gem(height * 0.19f, height, height * 0.28f)
            .Painted(Rising(0, Hex(0x7A4BD8), height, Hex(0x9FF0FF)))
            .Faceted(0.22f);
    };
    Mesh mesh = Rock({1.3f, 0.3f, 1.2f}, 4).Painted(Rising(0, Hex(0x7D7A99), 0.3f, Hex(0xB5B2C9))).Faceted(0.08f);
    mesh += shard(1.6f).Planted({0, 0.1f, 0}, Heading(40, 86));
    for (int i = 0; i < 5; ++i)
        mesh += shard(i % 2 ? 0.65f : 0.95f).Planted(Heading(72.0f * i + 50, 25) * 0.24f, Heading(72.0f * i + 50, 56));

    Model model("Crystal");
    model.Add(Occluded(mesh, {.strength = 0.5f}));
    const int motes = model.AddNode("Motes", {0, 1.15f, 0});
    const Mesh mote = Gem(0.06f, 0.2f, 0.1f, 0.1f, 4).Painted(Rising(0, Hex(0x8FD8FF), 0.2f, colors::white));
    model.Add(mote.Moved({0.62f, 0, 0}).Around(3), materials::unlit, motes);
    // As t goes from 0 to 1 the motes make one whole turn, so the end of the loop meets its start.
    model.Animate("Idle", 6, true,
                  [=](Pose& pose, float t) { pose[motes].Turn({0, 360 * t, 0}).Move({0, 0.08f * Wave(t, 2), 0}); });
    return model;
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    art::Workshop workshop("nature");
    workshop.Add("Models/Tree", art::Tree);
    workshop.Add("Models/Crystal", art::Crystal);
    return workshop.Run(argc, argv);
}
