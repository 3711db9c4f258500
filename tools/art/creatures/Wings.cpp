// Whole wings, and wings fanned out of motifs.
#include "tools/art/creatures/Motifs.h"
#include "tools/art/creatures/Pieces.h"

namespace art {
namespace {

Mesh BatWing(Color main, Color second) {
    // The outline runs out along the upper edge to the tip at x 1.15 and back along the scalloped
    // lower one. The two thin tubes below start near its highest point and end on the scallops'
    // points at (0.73, -0.05) and (0.33, -0.17), so these numbers must change together.
    const Outline skin{{0, 0.05f},      {0.2f, 0.46f},   {0.46f, 0.74f},  {0.85f, 0.64f}, {1.15f, 0.26f},
                       {0.9f, 0.27f},   {0.76f, 0.16f},  {0.73f, -0.05f}, {0.55f, 0.05f}, {0.42f, 0},
                       {0.33f, -0.17f}, {0.17f, -0.08f}, {0, -0.12f}};
    return Flat(skin, {0.44f, 0.4f}, 0.07f).Painted(Radial({0.45f, 0.6f, 0}, Deep(second, 0.4f), 0.7f, second)) +
           Tube({{0, 0.02f, 0, 0.07f},
                 {0.2f, 0.46f, 0, 0.06f},
                 {0.46f, 0.74f, 0, 0.06f},
                 {0.85f, 0.64f, 0, 0.04f},
                 {1.17f, 0.24f, 0, 0.015f}},
                5)
               .Painted(main) +
           (Tube({{0.46f, 0.72f, 0, 0.045f}, {0.73f, -0.05f, 0, 0.015f}}, 4) +
            Tube({{0.46f, 0.72f, 0, 0.045f}, {0.33f, -0.17f, 0, 0.015f}}, 4))
               .Painted(main);
}

Mesh MothWing(Color main, Color second) {
    const Outline outline = Rounded(Symmetric({{0, -0.05f}, {0.42f, 0.5f}, {0.4f, 1}, {0, 1.08f}}), 2);
    const Mesh lobe = Flat(outline, {0, 0.68f}, 0.05f).Painted(Upward(main.Lighter(0.55f), Deep(main, 0.3f), 0.1f, 1)) +
                      Flat(Oval({0.19f, 0.21f}, 14), {}, 0.14f).Moved({0, 0.7f, 0}).Painted(second);
    return Rolled(lobe, 52) + Rolled(lobe.Scaled(0.7f), 118).Moved({0, 0, -0.02f});
}

Mesh GlassWing(Color main, Color second) {
    const Mesh lobe = Petal(main, second).Scaled({0.62f, 1, 0.4f});
    return Rolled(lobe, 48) + Rolled(lobe.Scaled(0.72f), 88).Moved({0, 0, -0.02f});
}

Mesh PlumedWing(Color main, Color second) {
    const Outline shoulder = Rounded({{-0.08f, -0.15f}, {0.05f, 0.35f}, {0.62f, 0.72f}, {0.6f, 0.25f}, {0.3f, -0.12f}});
    Mesh wing = Flat(shoulder, {0.28f, 0.2f}, 0.22f).Moved({0, 0, 0.02f}).Painted(main);
    const Mesh feather = Flat(Leaf(1, 0.42f, 0.6f, 4), {0, 0.5f}, 0.1f).Painted(Upward(main, second, 0.35f, 0.85f));
    for (int i = 0; i < 5; ++i) {
        // Runs from 0 to 1, so the feathers shrink as they turn further down: the third has t 0.5,
        // a scale of 0.66 and an angle of 104 degrees.
        const float t = float(i) / 4;
        wing += Rolled(feather.Scaled(Lerp(0.82f, 0.5f, t)), Lerp(58.0f, 150.0f, t))
                    .Moved(Lerp(Vec3(0.36f, 0.45f, 0), Vec3(0.12f, 0.08f, -0.04f), t));
    }
    return wing;
}

} // namespace

Mesh Wing(const Look& look) {
    static const Catalogue<Maker> wings{
        {"bat", BatWing}, {"moth", MothWing}, {"glass", GlassWing}, {"plumed", PlumedWing}};
    // Size is applied here only to the whole wings; for other kinds Motif gets it as part of the
    // look.
    if (wings.contains(look.kind)) return wings.at(look.kind)(look.main, look.second).Scaled(look.size);
    const Mesh motif = Motif(look).Scaled({1, 1, 0.45f});
    const Vec3 size = motif.Extent().Size();
    // A motif wider than 0.8 of its height gets two copies, a slimmer one three: 0.5 wide and 1
    // high makes a fan.
    if (size.x > size.y * 0.8f)
        return Rolled(motif.Scaled(0.85f), 55) + Rolled(motif.Scaled(0.55f), 115).Moved({0, 0, -0.04f});
    Mesh fan;
    // The three copies have scales of 1.08, 0.88 and 0.68 and angles of 45, 78 and 111 degrees.
    // Each lies 0.03 behind the one before, so that overlapping copies do not share a plane.
    for (const float i : {0.0f, 1.0f, 2.0f})
        fan += Rolled(motif.Scaled(Vec3(0.8f, 1, 1) * (1.08f - 0.2f * i)), 45 + 33 * i).Moved({0, 0, -0.03f * i});
    return fan;
}

} // namespace art
