/*
 * Sculpts a creature's body in clay after one of a set of plans. ShapeBody settles the shape of
 * the head, looks the plan up by name and runs it on the figure. The trunk is set first, because
 * faces, bellies and many later positions are measured from it; limbs, neck, tail and head follow
 * as the plan needs them. On the way the figure gathers bones and marks such as nape, rump, chest,
 * shoulder and hand, from which traits are hung. A plan that wants a mark elsewhere overwrites it
 * after the shared steps. Sizes come from f.Grown, the young value before the old.
 */
#include "tools/art/creatures/Bodies.h"

#include "tools/art/Shapes.h"
#include "tools/art/creatures/Anatomy.h"

namespace art {
namespace {

/// Against those of a plain walker; `neck` is a length, and a negative one carries the head low.
struct Build {
    // All but `neck` are factors, so 1 keeps the walker's size. `neck` is added to the place of
    // the head: 0.04 raises a grown head by 0.04 and a young one by 0.014, as only 0.35 of it
    // counts at first.
    float legs, thickness, girth, length, neck, head;
};

// Runs the trunk as one limb from chest to hips, puts two pairs of legs under it and joins the
// head on with a short chain. The ground is y = 0 and +z is forward.
void FourLegged(Figure& f, const Build& build) {
    const float girth = f.Grown(0.165f, 0.21f) * build.girth, length = f.Grown(0.1f, 0.2f) * build.length;
    // The girth is part of the height, so a fatter trunk is also carried higher. A grown walker
    // gets 0.25 + 0.21 * 0.8 = 0.418, which leaves about 0.22 under the belly; a grown crawler
    // gets 0.1125 + 0.2205 * 0.8 = 0.289 and has about 0.08.
    const float height = f.Grown(0.1f, 0.25f) * build.legs + girth * 0.8f,
                paw = f.Grown(0.06f, 0.072f) * build.thickness;
    const Vec3 front(0, height + f.Grown(0, 0.03f), length), back(0, height, -length);
    // The limb's round ends reach about a girth past its two points, hence `length + girth`.
    SetTrunk(f, {0, height, 0}, {girth, girth, length + girth});
    f.clay.Add(Form::Limb(front, girth * f.Grown(1, 1.08f), back, girth * 0.96f), f.coat, 0.05f, f.rig.body);
    // Of the builds in ShapeBody only the crawler, at 0.45, is below 0.6. Its front feet go out to
    // 0.6 * 1.65 = 0.99 of the girth, beside the trunk; the others keep theirs at 0.66, beneath
    // it.
    const float track = girth * 0.6f, splay = build.legs < 0.6f ? 1.65f : 1.1f;
    AddLegs(f, {track, height - girth * 0.2f, length}, paw * 1.3f, {track * splay, length + 0.04f}, paw);
    AddLegs(f, {track, height - girth * 0.15f, -length}, paw * 1.6f, {track * splay * 1.1f, -length - 0.04f}, paw);

    const float radius = f.Grown(0.265f, 0.225f) * build.head, neck = f.Grown(0.35f, 1) * build.neck;
    // A negative neck lowers the head by its length and pushes it forward by 0.9 of that, so the
    // head comes out in front of the chest instead of sinking into it. The grown stout build, at
    // -0.1, drops 0.1 and gains 0.09 in front; +0.1 would gain only 0.02.
    const Vec3 head =
        front + Vec3(0, girth * 0.5f + radius * 0.62f + neck, girth * 0.6f + std::abs(neck) * (neck < 0 ? 0.9f : 0.2f));
    // Starts inside the chest and ends behind and below the middle of the head, so both ends are
    // buried. PaintThroat gets the same path, which keeps the colour on the neck that was built.
    const std::vector<Vec4> throat{{front + Vec3(0, 0, girth * 0.25f), girth * 0.8f},
                                   {head - Vec3(0, 0.4f, 0.25f) * radius, radius * 0.5f}};
    AddChain(f, throat, f.rig.body);
    AddHead(f, head, radius);
    PaintThroat(f, throat);
    // Nape, rump and chest are starting points within the clay, each with a direction to look in;
    // the spot on the surface is found from them when something is attached. This nape lies in the
    // trunk, not in the neck.
    f.nape = {{0, height, length * 0.1f}, axis::up};
    f.rump = {back, {0, 1, -0.7f}};
    f.chest = {front, {0, 0.05f, 1}};
    // The plan builds no tail, so root and tip are one point. It is 0.81 of a girth from `back`,
    // still inside the limb's end of 0.96, so what is joined on there starts in the clay.
    f.tailRoot = f.tailTip = back + Vec3(0, 0.3f, -0.75f) * girth;
    f.shoulder = {girth * 0.6f, height + girth * 0.6f, length * 0.2f};
}

// The trunk's lower end dips just under the ground, so the creature sits on it. Haunches and hind
// feet are separate eggs, which leaves AddLegs to make the forelegs.
void Sitter(Figure& f) {
    const float girth = f.Grown(0.19f, 0.23f), tall = f.Grown(0.22f, 0.35f), paw = f.Grown(0.052f, 0.06f);
    AddTrunk(f, {0, tall * 0.98f, -0.02f}, {girth, tall, girth}, 10);
    // These follow the motion bone and not the body's, so they stay planted when the body bone
    // alone moves.
    for (const float side : bothSides) {
        f.clay.Add(Form::Egg({side * girth * 0.76f, girth * 0.58f, -0.06f}, Vec3(0.52f, 0.6f, 0.72f) * girth), f.coat,
                   0.03f, f.rig.motion);
        f.clay.Add(Form::Egg({side * girth * 1.06f, 0.04f, girth * 0.36f}, Vec3(1.1f, 0.8f, 1.7f) * paw), f.coat, 0.02f,
                   f.rig.motion);
    }
    AddLegs(f, {girth * 0.46f, tall * 1.05f, girth * 0.55f}, paw * 1.2f, {girth * 0.4f, girth * 0.92f}, paw);
    const float radius = f.Grown(0.28f, 0.24f);
    AddHead(f, {0, tall * 1.8f + radius * 0.68f, 0.07f}, radius);
    PaintBelly(f, {0, 0.38f, 0.95f}, {0.52f, 0.56f, 0.6f});
    // Shifts the mark that the steps above have left and keeps its direction, so it has to come
    // after them.
    f.chest.from.y += tall * 0.35f;
    f.tailRoot = f.tailTip = {0.04f, 0.13f, -girth * 0.9f};
}

// `height` is a clearance plus the trunk's half height, so the underside is 0.06 off the ground
// when young and 0.15 when grown, whatever `tall` comes to.
void Upright(Figure& f) {
    const float girth = f.Grown(0.19f, 0.25f), tall = f.Grown(0.2f, 0.3f), height = f.Grown(0.06f, 0.15f) + tall;
    AddTrunk(f, {0, height, 0}, {girth, tall, girth * 0.92f});
    AddLegs(f, {girth * 0.5f, height - tall * 0.55f, 0}, girth * 0.44f, {girth * 0.6f, 0.01f}, f.Grown(0.066f, 0.08f));
    const Vec3 shoulder(girth * 0.74f, height + tall * 0.5f, 0.02f);
    // The hand lies in a fixed direction from the shoulder, outwards, down and forwards. Only the
    // reach grows, from 0.14 to 0.25, so the pose is the same at every age.
    AddArms(f, shoulder, f.Grown(0.052f, 0.07f), shoulder + Vec3(0.85f, -0.6f, 0.4f) * f.Grown(0.14f, 0.25f),
            f.Grown(0.05f, 0.072f));
    // The head shrinks a little while the trunk grows, which is what makes the young look
    // big-headed.
    const float radius = f.Grown(0.28f, 0.245f);
    AddHead(f, {0, height + tall * 0.85f + radius * 0.7f, 0.03f}, radius);
    PaintBelly(f);
}

void Brute(Figure& f) {
    const float girth = f.Grown(0.22f, 0.34f), height = f.Grown(0.27f, 0.46f), fist = f.Grown(0.08f, 0.145f);
    AddTrunk(f, {0, height, 0}, {girth, girth * 0.98f, girth * 0.82f});
    AddLegs(f, {girth * 0.42f, height - girth * 0.6f, -0.02f}, girth * 0.36f, {girth * 0.52f, 0}, f.Grown(0.07f, 0.1f));
    // AddArms gets the elbow where it expects the hand, so its arms end there and so does its hand
    // mark. The mark is moved on to the real hand before the loop reads it for the forearms and
    // fists.
    const Vec3 elbow(girth * 1.3f + fist * 0.4f, height + girth * 0.02f, 0);
    AddArms(f, {girth * 0.88f, height + girth * 0.52f, 0}, fist * 0.85f, elbow, fist * 0.6f);
    f.hand = elbow + Vec3(0.03f, -0.38f, 0.5f) * girth;
    for (int i = 0; i < 2; ++i) {
        // The hand mark is kept for the +x side, and OnSide gives it for either. Index 0 is +x
        // both in `bothSides` and in the pair of bones, so one `i` serves both.
        const Vec3 hand = OnSide(f.hand, bothSides[i]);
        f.clay.Add(Form::Limb(OnSide(elbow, bothSides[i]), fist * 0.6f, hand, fist * 0.7f), f.coat, 0.01f,
                   (*f.rig.arms)[i]);
        f.clay.Add(Form::Ball(hand + Vec3(0, -0.3f, 0.3f) * fist, fist * 0.92f),
                   Lerp(f.colors.coat, f.colors.belly, 0.7f), 0.012f, (*f.rig.arms)[i]);
    }
    // The head sits low between the shoulders and moves forward from 0.05 to 0.14 with age, which
    // gives the grown brute its stoop.
    const float radius = f.Grown(0.26f, 0.245f);
    AddHead(f, {0, height + girth * 0.72f + radius * 0.55f, f.Grown(0.05f, 0.14f)}, radius);
    PaintBelly(f, {0, -0.15f, 0.75f}, {0.62f, 0.62f, 0.7f});
}

// Builds with boxes, yet still calls AddArms and AddHead for the bones and marks that the boxes
// are then fitted to.
void Golem(Figure& f) {
    const float width = f.Grown(0.17f, 0.26f), height = f.Grown(0.25f, 0.44f), fist = f.Grown(0.07f, 0.125f);
    SetTrunk(f, {0, height, 0}, {width, width * 0.9f, width * 0.8f});
    // A box takes whole edge lengths while the trunk holds radii, hence the doubling.
    f.clay.Add(Form::Box(f.trunk.center, f.trunk.radii * 2.0f, width * 0.45f), f.coat, 0.02f, f.rig.body);
    const Vec3 shoulder(width + fist * 0.3f, height + width * 0.5f, 0);
    AddArms(f, shoulder, fist * 0.7f, {width + fist * 1.5f, height * 0.8f, 0.05f}, fist * 0.6f);
    for (int i = 0; i < 2; ++i) {
        const Vec3 knuckles = OnSide(f.hand - Vec3(0, fist * 0.6f, 0), bothSides[i]);
        f.clay.Add(Form::Box(knuckles, Vec3(fist * 1.9f), fist * 0.5f), f.coat, 0.01f, (*f.rig.arms)[i]);
        // Centred at 0.27 of the height and 0.54 of it tall, a leg runs from the ground up into
        // the trunk. When grown its top is at 0.238, above the trunk's underside at 0.44 - 0.26 *
        // 0.9 = 0.206.
        f.clay.Add(Form::Box({bothSides[i] * width * 0.55f, height * 0.27f, 0.01f},
                             {width * 0.76f, height * 0.54f, width}, 0.045f),
                   f.coat, 0.015f, f.rig.motion);
    }
    const float radius = f.Grown(0.23f, 0.215f);
    AddHead(f, {0, height + width * 0.85f + radius * 0.75f, 0.05f}, radius, 0.01f, {1.1f, 0.85f, 0.9f});
    // Encloses the egg that AddHead made, 3 percent larger on each axis, and so needs f.head
    // filled in first.
    f.clay.Add(Form::Box(f.head.center, f.head.radii * 2.06f, radius * 0.5f), f.coat, 0.01f, f.rig.head);
    PaintBelly(f, {0, -0.05f, 1}, {0.62f, 0.62f, 0.6f});
}

// The place of the head is worked out first and the neck run up to it. The neck lengthens with
// age, as the head stands 0.65 of its radius above `height + girth` when young and 1.15 when
// grown.
void Raptor(Figure& f) {
    const float girth = f.Grown(0.175f, 0.22f), height = f.Grown(0.26f, 0.44f), radius = f.Grown(0.265f, 0.22f);
    AddTrunk(f, {0, height, 0}, {girth, girth * 1.2f, girth * 1.05f}, 25);
    AddLegs(f, {girth * 0.68f, height - girth * 0.45f, -0.03f}, girth * 0.56f, {girth * 0.88f, 0},
            f.Grown(0.062f, 0.075f));
    const Vec3 head(0, height + girth + radius * f.Grown(0.65f, 1.15f), f.Grown(0.09f, 0.17f));
    const std::vector<Vec4> throat{{0, height - 0.03f, 0.02f, girth * 0.98f},
                                   {head - Vec3(0, 0.4f, 0.25f) * radius, radius * 0.55f}};
    AddChain(f, throat, f.rig.body);
    const Vec3 shoulder(girth * 0.7f, height + girth * 0.55f, 0.1f);
    AddArms(f, shoulder, 0.048f, shoulder + Vec3(0.55f, -0.35f, 0.75f) * f.Grown(0.12f, 0.18f), 0.042f);
    AddHead(f, head, radius);
    PaintThroat(f, throat);
}

// Tilts the trunk the opposite way to the raptor's and has no neck chain. A wide blend joins the
// head on instead, and it widens from 0.07 to 0.13 as the head climbs from 1.05 to 1.5 girths.
void Bird(Figure& f) {
    const float girth = f.Grown(0.215f, 0.24f), height = f.Grown(0.05f, 0.13f) + girth,
                radius = f.Grown(0.235f, 0.205f);
    AddTrunk(f, {0, height, -0.02f}, {girth, girth * 0.98f, girth * f.Grown(1.05f, 1.3f)}, -25);
    AddHead(f, {0, height + girth * f.Grown(1.05f, 1.5f), f.Grown(0.06f, 0.13f)}, radius, f.Grown(0.07f, 0.13f));
    // The legs begin 0.7 of a girth below the trunk's centre, still inside it, so no gap shows at
    // the hips.
    AddBirdLegs(f, 0.09f, height - girth * 0.7f, 0.022f);
    PaintBelly(f, {0, -0.15f, 0.7f}, {0.75f, 0.85f, 0.7f});
    f.tailRoot = f.tailTip = {0, height - 0.02f, -girth};
    // Wings and flippers get their joint here; with no arms to place it, the plan sets the mark
    // itself.
    f.shoulder = {girth * 0.82f, height + girth * 0.25f, 0};
}

// The centre of the head lies below the top of the trunk, and a blend of 0.11 melts the two into
// one shape without a neck.
void Owl(Figure& f) {
    const float girth = f.Grown(0.27f, 0.31f), tall = f.Grown(0.26f, 0.38f);
    AddTrunk(f, {0, tall + 0.035f, 0}, {girth, tall, girth * 0.92f});
    AddHead(f, {0, tall * f.Grown(1.85f, 2), 0.02f}, 0.26f, 0.11f, {1.06f, 0.9f, 0.95f});
    AddBirdLegs(f, 0.12f, 0.1f, 0.028f);
    PaintBelly(f, {0, -0.06f, 0.72f}, {0.72f, 0.8f, 0.7f});
    // Collars and neck bands take their radius from this. With no narrower neck to go round, it is
    // nearly the girth of the trunk.
    f.neck.radii = Vec3(girth * 0.92f);
    f.shoulder = {girth * 0.88f, tall * 1.3f, 0};
}

void Wader(Figure& f) {
    const float girth = f.Grown(0.17f, 0.2f), height = f.Grown(0.15f, 0.27f) + girth, neck = f.Grown(0.16f, 0.36f);
    AddTrunk(f, {0, height, -0.04f}, {girth, girth * 0.9f, girth * 1.35f}, 8);
    // The neck leads forward and then back, z going 0.1, 0.19, 0.13, which bends it into an S
    // below a head at 0.17.
    const auto throat = Spline<Vec4>({{0, height + 0.02f, 0.1f, 0.11f},
                                      {0, height + neck * 0.55f, 0.19f, 0.07f},
                                      {0, height + neck + 0.06f, 0.13f, 0.066f}},
                                     2);
    AddChain(f, throat, f.rig.body);
    AddHead(f, {0, height + neck + 0.16f, 0.17f}, f.Grown(0.205f, 0.185f));
    AddBirdLegs(f, 0.075f, height - girth * 0.6f, 0.02f);
    PaintThroat(f, throat);
    // Slightly more than the upper neck's 0.066 to 0.07. A collar is rooted at 0.9 of this,
    // 0.0765, and so still stands outside the clay.
    f.neck.radii = Vec3(0.085f);
    f.nape.direction = axis::up;
    f.tailRoot = f.tailTip = {0, height + 0.03f, -girth * 1.3f};
    f.shoulder = {girth * 0.8f, height + girth * 0.25f, 0.02f};
}

// The common part of fish, whale and ray. `tail` is how far the tip lies behind the trunk, `lift`
// how far above its centre. A grown fish, with 0.17 and 0.06, has its tip at z = -0.39 - 0.17 =
// -0.56 and y = 0.48 + 0.06 = 0.54. The underside is 0.16 off the ground for any radii.
void Swimmer(Figure& f, Vec3 radii, float tail, float lift) {
    f.rig.hovers = true;
    const float height = radii.y + 0.16f;
    AddTrunk(f, {0, height, 0}, radii);
    PutFaceOnTrunk(f, 0.95f);
    // The angles are set after PutFaceOnTrunk so that they have the last word.
    f.face.eyeYaw = 31;
    f.face.eyeRise = 9;
    EndInTail(f,
              Spline<Vec4>({{0, height, -radii.z * 0.35f, radii.y * 0.76f},
                            {0.04f, height + lift * 0.15f, -radii.z - tail * 0.4f, radii.y * 0.4f},
                            {0.18f, height + lift, -radii.z - tail, 0.05f}},
                           2),
              0.07f);
    PaintUnderside(f, height - radii.y * 0.27f);
    f.nape = {f.trunk.center, {0, 1, 0.1f}};
    f.rump = {{0, height, -radii.z * 0.7f}, {0, 1, -0.4f}};
    f.shoulder = {radii.x * 0.86f, height - radii.y * 0.28f, 0};
}

// Needs the finished Swimmer, since the wings start from its trunk. Each wing is two overlapping
// eggs on one bone, the outer one higher and in the accent colour.
void Ray(Figure& f) {
    Swimmer(f, {0.3f, 0.26f, 0.31f}, f.Grown(0.15f, 0.3f), 0.25f);
    const float span = f.Grown(0.17f, 0.27f);
    const Vec3 root = f.trunk.center + Vec3(0.2f, 0, -0.04f);
    f.rig.wings = f.AddBonePair("Wing", root, f.rig.body);
    for (int i = 0; i < 2; ++i) {
        const float side = bothSides[i];
        const Vec3 middle = root + Vec3(span * 0.55f, 0.04f, -0.04f),
                   tip = root + Vec3(span * 1.5f, span * 0.68f, -0.08f);
        // Mirroring across x keeps a turn about x and reverses those about y and z, so only the
        // last angle is multiplied by `side`. The egg reaches well into the trunk: when grown its
        // centre is at 0.2 + 0.27 * 0.55 = 0.35 and its half width is 0.30.
        f.clay.Add(Form::Egg(OnSide(middle, side), {span * 1.1f, 0.07f, 0.24f}, FromEuler({48, 0, side * 14})), f.coat,
                   0.09f, (*f.rig.wings)[i]);
        f.clay.Add(Form::Egg(OnSide(tip, side), {span * 0.7f, 0.055f, 0.13f},
                             FromEuler({0, 0, side * 42}) * FromEuler({55, 0, 0})),
                   f.colors.accent, 0.06f, (*f.rig.wings)[i]);
    }
}

void Seal(Figure& f) {
    const float girth = f.Grown(0.21f, 0.27f), radius = f.Grown(0.26f, 0.23f), length = f.Grown(0.34f, 0.52f);
    AddTrunk(f, {0, girth * 1.05f, 0.03f}, {girth, girth * 1.08f, girth * 1.05f});
    AddHead(f, {0, girth * f.Grown(1.5f, 1.9f) + radius * 0.6f, 0.13f}, radius, 0.12f);
    // At the first two points the radius nearly equals the height, 0.85 for 0.85 and 0.54 for 0.55
    // of the girth, so the tail lies along the ground before its tip turns up.
    EndInTail(f,
              Spline<Vec4>({{0, girth * 0.85f, -0.08f, girth * 0.85f},
                            {0.06f, girth * 0.55f, -length * 0.75f, girth * 0.54f},
                            {0.2f, girth * 1.15f, -length * 1.2f, 0.05f}},
                           2),
              0.06f);
    const Vec3 shoulder(girth * 0.8f, girth * 0.7f, 0.13f);
    // The front flippers are flat eggs and not made by AddArms, so their bones have to be added
    // here before clay can be bound to them.
    f.rig.arms = f.AddBonePair("Arm", shoulder, f.rig.body);
    for (int i = 0; i < 2; ++i)
        f.clay.Add(Form::Egg({bothSides[i] * girth * 1.2f, 0.085f, 0.18f}, Vec3(0.68f, 0.21f, 0.4f) * girth,
                             FromEuler({0, bothSides[i] * -20, bothSides[i] * -24})),
                   f.coat, 0.04f, (*f.rig.arms)[i]);
    PaintBelly(f, {0, 0, 0.8f}, {0.66f, 0.85f, 0.7f});
    f.neck.radii = Vec3(girth * 0.82f);
    // Starts inside the tail, near its second point, so the back runs on beyond the trunk.
    f.rump = {{0.04f, girth * 0.6f, -length * 0.65f}, {0, 1, -0.3f}};
}

// One body in three runs: a neck from the ground to the head, a coil on the ground, and a tail.
// Each run begins with an end point of the one before it, which leaves no gap.
void Serpent(Figure& f) {
    const float thick = f.Grown(0.095f, 0.125f), coil = f.Grown(0.19f, 0.28f), height = f.Grown(0.42f, 0.8f),
                sway = f.Grown(0.02f, 0.09f);
    SetTrunk(f, {0, height * 0.55f, 0}, {thick * 1.3f, height * 0.5f, thick * 1.3f});
    const auto throat = Spline<Vec4>({{-coil * 0.55f, thick * 1.1f, -0.06f, thick * 1.05f},
                                      {sway * 0.4f, height * 0.42f, 0.04f, thick * 1.05f},
                                      {sway, height * 0.72f, -0.03f, thick * 0.95f},
                                      {0, height, 0, thick * 0.9f}},
                                     2);
    AddChain(f, throat, f.rig.body);
    std::vector<Vec4> ground{throat.front()};
    // Headings go from -85 to 95 degrees in steps of 30, half a circle round the front. The circle
    // widens while the body thins: at i = 3 they are at 1.05 of the coil and 0.955 of the
    // thickness.
    for (int i = 0; i < 7; ++i)
        ground.emplace_back(Heading(-85 + 30.0f * i) * coil * Lerp(0.95f, 1.15f, float(i) / 6) +
                                Vec3(0, thick * 0.95f, 0.02f),
                            thick * Lerp(1.05f, 0.86f, float(i) / 6));
    // On the motion bone the coil stays put while the neck moves with the body's, and the small
    // blend keeps the two from melting together.
    AddChain(f, ground, f.rig.motion, 0.01f);
    EndInTail(f, Spline<Vec4>({ground.back(),
                               {coil * 1.25f, thick * 1.6f, -coil * 0.6f, thick * 0.66f},
                               {coil * 1.6f, height * 0.5f, -coil * 0.7f, 0.035f}},
                              2));
    const float radius = f.Grown(0.245f, 0.215f);
    AddHead(f, {0, height + radius * 0.45f, 0.06f}, radius, 0.06f, {1.1f, 0.88f, 1});
    PaintThroat(f, {throat.begin() + 1, throat.end()});
    f.neck.radii = Vec3(thick * 1.05f);
    // The serpent stands upright, so its back faces -z and these marks look that way instead of
    // up. The indices count points of the splined path, not the four written above, so another
    // spline setting would move rump and chest.
    f.nape = {throat.back(), {0, 0.1f, -1}};
    f.rump = {throat[2], {0, 0.2f, -1}};
    f.chest.from = throat[3];
    f.shoulder = {thick * 0.8f, height * 0.72f, -0.07f};
}

// The trunk's underside stays 0.33 up, which leaves room for the tail. Only the tail's first point
// follows growth; the curl is fixed, and at its lowest point it is 0.09 - 0.062 = 0.028 off the
// ground.
void Seahorse(Figure& f) {
    f.rig.hovers = true;
    const float girth = f.Grown(0.15f, 0.185f), tall = f.Grown(0.17f, 0.26f), height = 0.33f + tall,
                radius = f.Grown(0.24f, 0.205f);
    AddTrunk(f, {0, height, 0.02f}, {girth, tall, girth * 1.05f});
    EndInTail(f,
              Spline<Vec4>({{0, height - tall * 0.5f, -0.02f, girth * 0.75f},
                            {0.04f, 0.24f, -0.07f, 0.08f},
                            {-0.04f, 0.09f, 0.02f, 0.062f},
                            {-0.17f, 0.12f, 0.13f, 0.05f},
                            {-0.14f, 0.23f, 0.12f, 0.036f}},
                           2),
              0.05f);
    AddHead(f, {0, height + tall * 0.9f + radius * 0.7f, 0.03f}, radius);
    PaintBelly(f);
}

// A row of balls, alternately in coat and belly colour, behind a front that rears up by 0.05 when
// young and 0.26 when grown.
void Grub(Figure& f) {
    const int segments = f.species.growth < 0.4f ? 3 : 4;
    const float girth = f.Grown(0.16f, 0.19f), rear = f.Grown(0.05f, 0.26f);
    SetTrunk(f, {0, girth, -0.15f}, {girth, girth, 0.42f});
    for (int i = 0; i < segments; ++i) {
        const float radius = girth * (1 - 0.08f * float(i));
        // Each ball floats 0.02 above the ground whatever its size. The sideways shift goes with
        // the square of `i`, 0, 0.025, 0.1, 0.225, so the body bends instead of slanting.
        const Vec3 center(0.025f * float(i * i), radius + 0.02f, 0.08f - girth * 1.2f * float(i));
        f.clay.Add(Form::Ball(center, radius), i % 2 ? Paint(f.colors.belly) : f.coat, 0.015f, f.rig.body);
        // The foot is paired across x = 0 first and moved to the segment's own x after that. The
        // other way round, the shift would be mirrored too and the feet would miss a segment that
        // is off centre.
        f.trimmings += Ball(0.048f, 6)
                           .Moved({radius * 0.66f, 0.04f, center.z + 0.03f})
                           .Paired()
                           .Moved({center.x, 0, 0})
                           .Painted(f.colors.trim)
                           .Bound(f.rig.motion);
        // Overwritten on every pass, so the last segment keeps the marks.
        f.rump = {center, axis::up};
        f.tailRoot = f.tailTip = center + Vec3(0, 0.4f, -0.7f) * radius;
    }
    f.clay.Add(Form::Ball({0, girth + rear, 0.16f}, girth * 0.95f), f.colors.belly, 0.015f, f.rig.body);
    AddHead(f, {0, girth + rear + 0.25f, 0.23f}, 0.24f, 0.02f);
    f.nape = {{0, girth, -0.1f}, axis::up};
}

void Snail(Figure& f) {
    const float height = f.Grown(0.38f, 0.52f), length = f.Grown(0.42f, 0.55f);
    AddTrunk(f, {0, 0.09f, -0.1f}, {0.21f, 0.1f, length});
    const std::vector<Vec4> throat{{0, 0.15f, 0.17f, 0.15f}, {0, height, 0.25f, 0.125f}};
    AddChain(f, throat, f.rig.body, 0.08f);
    AddHead(f, {0, height + 0.07f, 0.27f}, f.Grown(0.22f, 0.2f), 0.08f);
    PaintThroat(f, throat);
    // Changes only the mark, as the clay is already laid. Whatever is measured by the trunk from
    // here on finds radii of 0.23 instead of the flat foot's 0.21 and 0.1.
    f.trunk.radii.y = f.trunk.radii.x = 0.23f;
    f.nape = {{0, 0.09f, -0.1f}, axis::up};
    f.rump = {{0, 0.09f, -0.36f}, axis::up};
    f.chest.from = {0, 0.22f, 0.2f};
    f.tailRoot = f.tailTip = {0, 0.1f, -length};
}

void Beetle(Figure& f) {
    const float girth = f.Grown(0.23f, 0.31f), height = f.Grown(0.25f, 0.33f), radius = f.Grown(0.225f, 0.215f);
    AddTrunk(f, {0, height, -0.12f}, {girth, girth * 0.8f, girth * 1.15f});
    AddHead(f, {0, height + 0.08f, girth * 1.02f}, radius, 0.025f);
    AddInsectLegs(f, f.Grown(0.15f, 0.23f));
    // Only the directions of nape and rump change; their starting points stay where the steps
    // above left them.
    f.nape.direction = {0, 1, 0.25f};
    f.rump.direction = {0, 0.6f, -1};
    f.tailRoot = f.tailTip = f.trunk.center + Vec3(0, 0, -girth);
    f.shoulder = f.trunk.center + Vec3(0.5f, 0.6f, 0.1f) * girth;
}

void Crab(Figure& f) {
    AddTrunk(f, {0, f.Grown(0.29f, 0.35f), 0}, {f.Grown(0.31f, 0.37f), f.Grown(0.23f, 0.25f), 0.27f});
    PutFaceOnTrunk(f, 0.92f);
    AddInsectLegs(f, f.Grown(0.17f, 0.26f));
    // This takes a height above the ground, unlike PaintBelly with its offset in trunk radii, so
    // it is counted from the trunk's centre.
    PaintUnderside(f, f.trunk.center.y - 0.085f);
    f.rump.direction = {0, 0.7f, -1};
}

void Frog(Figure& f) {
    const float girth = f.Grown(0.21f, 0.3f), radius = f.Grown(0.25f, 0.26f);
    AddTrunk(f, {0, girth * 0.95f, -0.03f}, {girth, girth * 0.95f, girth});
    for (const float side : bothSides) {
        f.clay.Add(Form::Egg({side * girth, girth * 0.55f, -0.07f}, Vec3(0.4f, 0.56f, 0.62f) * girth,
                             FromEuler({0, side * 25, side * -20})),
                   f.coat, 0.025f, f.rig.motion);
        f.clay.Add(
            Form::Egg({side * girth * 1.3f, 0.035f, 0.04f}, {0.075f, 0.038f, 0.13f}, FromEuler({0, side * 35, 0})),
            f.coat, 0.02f, f.rig.motion);
    }
    AddLegs(f, {girth * 0.66f, girth, girth * 0.45f}, 0.055f, {girth * 0.62f, girth * 0.85f}, 0.05f);
    AddHead(f, {0, girth * 1.5f + 0.08f, 0.07f}, radius, 0.09f, {1.22f, 0.74f, 0.98f});
    // Bumps for the eyes. They reach 0.54 + 0.5 = 1.04 radii above the middle of the head, over a
    // skull made 0.74 high, and are bound to the head so that they turn with it.
    for (const float side : bothSides)
        f.clay.Add(Form::Ball(f.head.center + Vec3(side * 0.58f, 0.54f, 0.44f) * radius, radius * 0.5f), f.coat, 0.03f,
                   f.rig.head);
    // Replaces the whole face, not single fields, so it must come after AddHead. Its probe looks
    // straight ahead from the middle of the head.
    f.face = {33, 38, 1.05f, Figure::Probe{f.head.center, Heading(0, 0)}};
    f.neck.radii = Vec3(girth * 0.95f);
    PaintBelly(f, {0, 0.1f, 0.85f}, {0.62f, 0.85f, 0.7f});
}

void Blob(Figure& f) {
    const float tall = f.Grown(0.28f, 0.38f);
    AddTrunk(f, {0, tall, 0}, {0.34f, tall, 0.31f});
    f.clay.Add(Form::Egg({0, 0.12f, 0}, {0.38f, 0.125f, 0.35f}), f.coat, 0.08f, f.rig.body);
    // Growth is constant here, so there are either six lumps or, at 0.3 and below, none. The added
    // 30 degrees leave a gap, not a lump, straight ahead.
    for (int i = 0; i < 6 && f.species.growth > 0.3f; ++i)
        f.clay.Add(Form::Egg(Heading(60.0f * i + 30) * 0.37f + Vec3(0, 0.06f, 0), {0.11f, 0.065f, 0.11f}), f.coat,
                   0.06f, f.rig.motion);
    PutFaceOnTrunk(f, 0.85f);
    if (f.species.growth > 0.3f) AddStubs(f, 0.06f);
    PaintBelly(f, {0, -0.88f, 0.85f}, {0.72f, 0.5f, 0.7f});
}

void Bulb(Figure& f) {
    const float tall = f.Grown(0.28f, 0.35f), height = tall + f.Grown(0.06f, 0.14f);
    AddTrunk(f, {0, height, 0}, {0.31f, tall, 0.29f});
    // The hips are 0.7 of `tall` below the trunk's centre, inside it, so the legs grow out of the
    // clay at any clearance.
    AddLegs(f, {0.13f, height - tall * 0.7f, 0}, 0.075f, {0.15f, 0.02f}, 0.066f);
    PutFaceOnTrunk(f, 0.9f);
    AddStubs(f, 0.052f);
    PaintBelly(f, {0, -0.85f, 0.62f}, {0.6f, 0.45f, 0.6f});
}

void Cube(Figure& f) {
    const Vec3 radii(0.3f, f.Grown(0.25f, 0.32f), 0.26f);
    SetTrunk(f, {0, radii.y + f.Grown(0.07f, 0.14f), 0}, radii);
    f.clay.Add(Form::Box(f.trunk.center, radii * 2.0f, 0.1f), f.coat, 0.02f, f.rig.body);
    AddLegs(f, {0.15f, 0.18f, 0}, 0.07f, {0.16f, 0.02f}, 0.068f);
    PutFaceOnTrunk(f, 0.98f);
    f.face.eyeYaw = 23;
    AddStubs(f, 0.06f);
    // The sum is zero along a wavy line and negative beneath it. That line lies 0.62 of the half
    // height below the centre, swings by 0.018 and repeats every 6.28 / 32 = 0.2. `level` is
    // captured by value, so the function holds no reference to the figure.
    f.clay.Stain(
        [level = f.trunk.center.y - radii.y * 0.62f](Vec3 p) { return p.y - level + 0.018f * std::cos(p.x * 32); },
        f.colors.belly);
}

void Spirit(Figure& f) {
    f.rig.hovers = true;
    const float height = f.Grown(0.42f, 0.52f), girth = f.Grown(0.19f, 0.22f), radius = f.Grown(0.28f, 0.25f);
    AddTrunk(f, {0, height, 0}, {girth, girth * 1.1f, girth * 0.92f});
    EndInTail(f,
              Spline<Vec4>({{0, height - 0.06f, 0, girth * 0.85f},
                            {0.06f, 0.19f, -0.04f, girth * 0.48f},
                            {0.22f, 0.13f, -0.1f, 0.055f},
                            {f.Grown(0.31f, 0.4f), 0.24f, -0.14f, 0.028f}},
                           2),
              0.05f);
    AddHead(f, {0, height + f.Grown(0.2f, 0.36f), 0.02f}, radius, f.Grown(0.12f, 0.06f));
    const Vec3 shoulder(girth * 0.85f, height + f.Grown(-0.02f, 0.08f), 0.05f);
    AddArms(f, shoulder, 0.05f, shoulder + Vec3(0.85f, -0.4f, 0.5f) * f.Grown(0.13f, 0.21f), f.Grown(0.045f, 0.07f));
    // Centred near the far end of the tail, which trails off to +x, so the wisp takes on the belly
    // colour softly.
    f.clay.Tint(Form::Ball({0.25f, 0.1f, -0.08f}, 0.26f), f.colors.belly, 0.3f);
    f.neck.radii = Vec3(girth * 0.95f);
    f.chest.direction.y = -0.2f;
}

void Jelly(Figure& f) {
    f.rig.hovers = true;
    const float hem = f.Grown(0.36f, 0.54f);
    AddTrunk(f, {0, hem + 0.19f, 0}, {0.33f, 0.27f, 0.31f});
    // Nine balls at 40 degrees make the hem. Neighbouring centres are 2 * 0.27 * sin 20 = 0.185
    // apart, more than two radii of 0.085, so the edge stays scalloped after blending.
    for (int i = 0; i < 9; ++i)
        f.clay.Add(Form::Ball(Heading(40.0f * i) * 0.27f + Vec3(0, hem, 0), 0.085f), f.colors.belly, 0.035f,
                   f.rig.body);
    PutFaceOnTrunk(f, 0.88f);
    f.face.eyeRise = 12;
    // The mouth is reached through a pointer-like field, so PutFaceOnTrunk has to fill it first.
    f.face.mouth->direction = Heading(0, -3);
    f.tailRoot = f.tailTip = {0, hem, 0};
    for (int i = 0; i < 5; ++i) {
        // `drop` runs from 0 at the hem to 1 near the ground, at 0.08. With the hem at 0.54, a
        // drop of 0.4 gives 0.54 - 0.46 * 0.4 = 0.356.
        const auto at = [&](float out, float drop, float radius) {
            return Vec4(Heading(72.0f * i + 10) * out + Vec3(0, Lerp(hem, 0.08f, drop), 0), radius);
        };
        const Mesh arm =
            Tube(Spline<Vec4>(
                     {at(0.14f, 0, 0.05f), at(0.21f, 0.4f, 0.048f), at(0.16f, 0.75f, 0.04f), at(0.28f, 1, 0.025f)}, 2),
                 5);
        f.trimmings += arm.Painted(Rising(0.1f, f.colors.accent, hem, f.colors.belly)).Bound(f.TailBone());
    }
}

void Octopus(Figure& f) {
    const float reach = f.Grown(0.36f, 0.5f), height = f.Grown(0.38f, 0.52f);
    AddTrunk(f, {0, height, 0}, {0.3f, f.Grown(0.27f, 0.32f), 0.28f});
    for (int i = 0; i < 6; ++i) {
        const auto at = [&](float out, float y, float radius) {
            return Vec4(Heading(60.0f * i + 30) * out + Vec3(0, y, 0), radius);
        };
        // True for i = 1 and i = 4, at headings of 90 and 270 degrees: the two arms straight out
        // to the sides curl higher with age, the other four stay at 0.16.
        const float curl = i % 3 == 1 ? f.Grown(0.2f, 0.42f) : 0.16f;
        AddChain(f,
                 Spline<Vec4>({at(0.12f, height - 0.22f, 0.095f), at(reach * 0.62f, 0.075f, 0.072f),
                               at(reach, curl * 0.55f, 0.052f), at(reach * 1.08f, curl, 0.034f)},
                              2),
                 f.rig.motion);
    }
    PutFaceOnTrunk(f, 0.95f);
    f.face.eyeRise = -2;
    f.face.mouth->direction = Heading(0, -20);
    f.clay.Tint(Form::Ring({0, 0.2f, 0}, reach * 1.25f, reach * 0.4f), f.colors.belly, 0.15f);
}

void Starfish(Figure& f) {
    const float reach = f.Grown(0.38f, 0.48f);
    // The lower arms point to 234 and 306 degrees, where the sine is -0.81. Raising the centre by
    // 0.81 of the reach puts their tips at 0.06, just above their radius of 0.055.
    const Vec3 center(0, reach * 0.81f + 0.06f, 0);
    AddTrunk(f, center, {0.26f, 0.26f, 0.19f});
    f.rig.arms = f.AddBonePair("Arm", center + Vec3(0.15f, 0.05f, 0), f.rig.body);
    // In the order of the arms, which start at the top and go round by way of -x: top, -x arm, two
    // legs, +x arm. The legs take the motion bone so that they stay planted.
    const std::array bones{f.rig.body, (*f.rig.arms)[1], f.rig.motion, f.rig.motion, (*f.rig.arms)[0]};
    for (int i = 0; i < 5; ++i) {
        const Vec3 out(OnCircle(90 + 72.0f * i), 0);
        f.clay.Add(Form::Limb(center + out * 0.14f, 0.135f, center + out * reach, 0.055f), f.coat, 0.05f, bones[i]);
    }
    PutFaceOnTrunk(f, 0.92f);
    // The tip of the +x arm, at 18 degrees, because the hand mark belongs to that side.
    f.hand = center + Vec3(OnCircle(18) * reach, 0.04f);
    f.clay.Tint(Form::Ball(center + Vec3(0, 0, 0.2f), 0.2f), f.colors.belly, 0.16f);
}

void Flutter(Figure& f) {
    f.rig.hovers = true;
    const float girth = f.Grown(0.15f, 0.17f), tall = f.Grown(0.16f, 0.25f), height = 0.16f + tall,
                radius = f.Grown(0.25f, 0.215f);
    AddTrunk(f, {0, height, -0.04f}, {girth, tall, girth}, 18);
    AddHead(f, {0, height + tall * 0.8f + radius * 0.68f, 0.04f}, radius, 0.03f);
    const Vec3 shoulder(girth * 0.7f, height + tall * 0.35f, 0.06f);
    AddArms(f, shoulder, 0.036f, shoulder + Vec3(0.03f, -0.05f, 0.09f), 0.036f);
    // Small feet that hang in the air, so they go with the body and not with the motion bone.
    for (const float side : bothSides)
        f.clay.Add(Form::Egg({side * girth * 0.55f, height - tall * 0.9f, 0.02f}, {0.042f, 0.06f, 0.05f}), f.coat,
                   0.025f, f.rig.body);
    PaintBelly(f);
}

void Stack(Figure& f) {
    const float base = f.Grown(0.26f, 0.32f), radius = f.Grown(0.26f, 0.255f), middle = f.Grown(0.36f, 0.6f);
    // Marks the trunk about the middle ball but wider, 0.85 of the base against the ball's 0.72.
    SetTrunk(f, {0, middle - 0.08f, 0}, Vec3(base * 0.85f));
    f.clay.Add(Form::Egg({0, base * 0.82f, 0}, {base, base * 0.85f, base}), f.coat, 0.02f, f.rig.body);
    f.clay.Add(Form::Ball({0, middle - 0.04f, 0}, base * 0.72f), f.coat, 0.02f, f.rig.body);
    const Vec3 shoulder(base * 0.66f, middle, 0.02f);
    AddArms(f, shoulder, 0.045f, shoulder + Vec3(1, 0.3f, 0.3f) * f.Grown(0.15f, 0.24f), 0.055f);
    AddHead(f, {0, middle + 0.12f + radius * 0.72f, 0.01f}, radius, 0.02f);
    // The empty centre is the origin, on the ground, so this flat egg reaches up 0.16 and tints
    // the foot of the stack.
    f.clay.Tint(Form::Egg({}, {0.6f, 0.16f, 0.6f}), f.colors.belly, 0.3f);
}

} // namespace

// The shape of the head is settled before the plan runs, as the plan is what builds the head.
// Without a "head" trait the figure keeps the shape it came with.
void ShapeBody(Figure& figure) {
    // Built on the first call and then kept. The lambdas capture nothing, so they convert to the
    // same plain function pointer as the named plans; they only supply numbers to a shared one.
    static const Catalogue<void (*)(Figure&)> plans{
        {"walker", [](Figure& f) { FourLegged(f, {1, 1, 1, 1, 0.04f, 1}); }},
        {"stout", [](Figure& f) { FourLegged(f, {0.62f, 1.35f, 1.42f, 0.8f, -0.1f, 1.06f}); }},
        {"strider", [](Figure& f) { FourLegged(f, {1.35f, 0.76f, 0.86f, 1, 0.14f, 0.9f}); }},
        {"longneck", [](Figure& f) { FourLegged(f, {0.7f, 1.2f, 1.22f, 0.85f, 0.38f, 0.82f}); }},
        {"crawler", [](Figure& f) { FourLegged(f, {0.45f, 0.95f, 1.05f, 1.3f, -0.03f, 0.9f}); }},
        {"fish",
         [](Figure& f) {
             // Nearly a ball when young, 0.27 by 0.28 by 0.3, and longer, taller and slightly
             // narrower when grown.
             Swimmer(f, {f.Grown(0.27f, 0.26f), f.Grown(0.28f, 0.32f), f.Grown(0.3f, 0.39f)}, f.Grown(0.08f, 0.17f),
                     0.06f);
         }},
        {"whale",
         [](Figure& f) {
             Swimmer(f, {f.Grown(0.31f, 0.35f), f.Grown(0.26f, 0.3f), f.Grown(0.33f, 0.46f)}, f.Grown(0.16f, 0.3f),
                     0.24f);
         }},
        {"sitter", Sitter},
        {"upright", Upright},
        {"brute", Brute},
        {"golem", Golem},
        {"raptor", Raptor},
        {"bird", Bird},
        {"owl", Owl},
        {"wader", Wader},
        {"ray", Ray},
        {"seal", Seal},
        {"serpent", Serpent},
        {"seahorse", Seahorse},
        {"grub", Grub},
        {"snail", Snail},
        {"beetle", Beetle},
        {"crab", Crab},
        {"frog", Frog},
        {"blob", Blob},
        {"bulb", Bulb},
        {"cube", Cube},
        {"spirit", Spirit},
        {"jelly", Jelly},
        {"octopus", Octopus},
        {"starfish", Starfish},
        {"flutter", Flutter},
        {"stack", Stack},
    };
    static const Catalogue<Vec3> heads{
        {"wide", {1.14f, 0.9f, 0.97f}}, {"tall", {0.92f, 1.1f, 0.95f}}, {"small", Vec3(0.86f)}};
    if (const auto head = figure.species.traits.find("head"); head != figure.species.traits.end())
        figure.headShape = Pick(heads, head->second.kind);
    Pick(plans, figure.species.plan)(figure);
}

} // namespace art
