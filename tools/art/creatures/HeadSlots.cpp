// The traits that are set onto the head.
#include "tools/art/Shapes.h"
#include "tools/art/creatures/Slot.h"

namespace art {
namespace {

Mesh HeadMotif(const Figure& f, const Look& look, float young, float old) {
    return Motif(look).Scaled(f.HeadRadius() * f.Grown(young, old) * f.face.scale);
}

// `rise` places the root and `tilt` aims the ear, both in degrees. Only the +x ear is built here;
// AttachPair mirrors it.
void EarsAt(Figure& f, const Look& look, float rise, float tilt) {
    const Vec3 root = Sunk(f.OnHead(96, rise), 0.025f);
    // Bones that another trait has already made are shared, and keep the place which that trait
    // gave them.
    if (!f.rig.ears) f.rig.ears = f.AddBonePair("Ear", root, f.rig.head);
    f.AttachPair(Stood(HeadMotif(f, look, 0.8f, 1), root, Heading(90, tilt), {0.15f, 0, 1}), *f.rig.ears);
}

// Expects a mesh already in place on the +x side. Both halves follow the head and have no bones of
// their own.
void HeadPair(Figure& f, const Mesh& mesh) {
    f.trimmings += mesh.Paired().Bound(f.rig.head);
}

void Horns(Figure& f, const Look& look) {
    HeadPair(f, Stood(HeadMotif(f, look, 0.62f, 1.15f), Sunk(f.OnHead(62, 56)), Heading(90, 68)));
}

// The quarter turn comes before Stood, while the motif still stands upright at its own origin. The
// tusks then point forward and outward, with their front turned up.
void Tusks(Figure& f, const Look& look) {
    HeadPair(f, Stood(HeadMotif(f, look, 0.36f, 0.72f).Turned(Vec3(0, 90, 0)), Sunk(f.OnHead(36, -42)),
                      {0.75f, 0.02f, 0.8f}, {0, 1, 0}));
}

void Whiskers(Figure& f, const Look& look) {
    const Mesh motif = HeadMotif(f, look, 0.52f, 0.78f);
    // The directions spread wider than the roots, which makes a fan: -24 gives a root at -30.8 and
    // a direction of -20 degrees, 2 gives -12.6 and 6.
    for (const float rise : {-24.0f, 2.0f})
        HeadPair(f, Stood(motif, Sunk(f.OnHead(80, rise * 0.7f - 14)), Heading(92, rise + 4)));
}

void Gills(Figure& f, const Look& look) {
    f.rig.ears = f.AddBonePair("Ear", Sunk(f.OnHead(95, 15)), f.rig.head);
    // All three fronds of a side hang on one bone, whose root at 15 degrees is close to the middle
    // frond, so they sway together.
    for (const float rise : {-12.0f, 17.0f, 46.0f})
        f.AttachPair(Stood(HeadMotif(f, look, 0.72f, 1.1f), Sunk(f.OnHead(98, rise)), Heading(96, rise + 4)),
                     *f.rig.ears);
}

// The stalk is laid out in the figure's space, from root to tip. Its length grows with the head,
// but its thickness is fixed.
void Feelers(Figure& f, const Look& look) {
    const float r = f.HeadRadius() * f.Grown(0.7f, 1);
    const Vec3 root = Sunk(f.OnHead(50, 60)), end = root + Vec3(0.36f, 0.66f, 0.08f) * r;
    const Mesh stalk =
        Tube(Spline<Vec4>({{root, 0.017f}, {root + Vec3(0.08f, 0.38f, 0) * r, 0.013f}, {end, 0.013f}}, 2), 4);
    if (!f.rig.ears) f.rig.ears = f.AddBonePair("Ear", root, f.rig.head);
    // The motif is set back by 0.01 from the end of the stalk, so that the two overlap.
    f.AttachPair(stalk.Painted(Deep(f.colors.coat)) +
                     Stood(HeadMotif(f, look, 0.42f, 0.56f), end - Vec3(0.01f, 0.01f, 0), {0.6f, 1, 0}),
                 *f.rig.ears);
}

// The mesh must already be in its final place. `root` counts only for the first trait on the
// crown, which creates the bone; later ones share it.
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
    // One upright piece with a smaller one leaning 34 degrees to either side.
    Mesh tuft = motif + motif.Scaled(0.8f).Turned(Vec3(0, 0, -34)).Moved({0.02f, 0, -0.015f}).Paired();
    // Past a growth of 0.7 an outer pair joins, which makes five pieces.
    if (f.species.growth > 0.7f) tuft += motif.Scaled(0.62f).Turned(Vec3(0, 0, -64)).Moved({0.05f, 0, -0.03f}).Paired();
    OnCrown(f, tuft.Turned(Vec3(-10, 0, 0)).Moved(root), root);
}

void Comb(Figure& f, const Look& look) {
    for (int i = 0; i < 4; ++i) {
        // Rises of 52, 79, 106 and 133 degrees; those beyond 90 run over the top and down the back
        // of the head. The second, nearest the top, is the largest.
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
    // Lowers the bait by nine tenths of its height above its origin, so that its top just overlaps
    // the end of the rod. With a top at 0.1 it drops by 0.09.
    OnCrown(f, rod.Painted(Deep(f.colors.coat)) + bait.Moved(end - Vec3(0, bait.Extent().max.y * 0.9f, 0)), root);
}

void Spear(Figure& f, const Look& look) {
    const Clay::Spot spot = f.OnHead(0, 42);
    f.trimmings += Stood(HeadMotif(f, look, 0.6f, 1.15f), Sunk(spot), spot.normal + axis::up * 0.7f, axis::right)
                       .Bound(f.rig.head);
}

void Mane(Figure& f, const Look& look) {
    const Mesh motif = HeadMotif(f, look, 0.68f, 1.08f);
    // Dense motifs get fewer copies, which limits the triangles. Both counts are odd, so one piece
    // stands exactly at the top.
    const int count = motif.triangles.size() > 40 ? 9 : 11;
    for (int i = 0; i < count; ++i) {
        // Runs from -50 to 230 degrees around the face and leaves 80 degrees open under the chin.
        // Nine pieces are 35 degrees apart, eleven 28.
        const Vec3 out(OnCircle(90 + Spread(i, count) * 140), 0);
        // Odd pieces stand further back, so that neighbours overlap in two layers rather than cut
        // through each other.
        const Vec3 root = f.head.center + (out * 0.78f - Vec3(0, 0, i % 2 ? 0.32f : 0.22f)) * f.head.radii;
        f.trimmings +=
            Stood(out.x < -0.01f ? motif.Scaled({-1, 1, 1}) : motif, root, out - Vec3(0, 0, 0.15f)).Bound(f.rig.head);
    }
}

// Tilts the hat about its own origin before moving it. The spot is 6 degrees off the top, on the
// side to which the hat leans.
void WearHat(Figure& f, const Look& look) {
    const Mesh hat = Hat(look).Scaled(f.HeadRadius() * f.Grown(0.95f, 1.08f)).Turned(Vec3(-7, 0, 8));
    f.trimmings += hat.Moved(f.OnHead(-90, 84).position).Bound(f.rig.head);
}

} // namespace

// These functions read the head's clay, its bone and the face layout, so the body plan must have
// set them. Ears and sides differ only in their angles. The brow is measured from eyeRise and so
// stays above the eyes wherever they sit.
std::vector<Slot> HeadSlots() {
    return {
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
         [](Figure& f, const Look& look) { f.Pin(HeadMotif(f, look, 0.4f, 0.5f), f.OnHead(0, f.face.eyeRise + 32)); },
         "trim", "white"},
        {"pin", [](Figure& f, const Look& look) { f.Pin(HeadMotif(f, look, 0.7f, 0.85f), f.OnHead(48, 44)); }, "accent",
         "trim"},
        {"hat", WearHat, "accent", "trim"},
    };
}

} // namespace art
