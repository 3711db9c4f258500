// The buildings where people meet: the stadium, the library, the contest's tent and the trader's wagon.
#include "tools/art/buildings/Building.h"
#include "tools/art/buildings/Catalogue.h"
#include "tools/art/buildings/Masonry.h"
#include "tools/art/buildings/Palette.h"

namespace art {
namespace {

using namespace palette;

// Team meshes stay white so that the material's colour shows unchanged.
constexpr Color dyed = colors::white;

// A row of Tiers is a radius, a height and the colour of the band that leads up to it, so the
// first row has none. The last argument is the number of sides.
Mesh Pole(float height) {
    return Tiers({{0.28f, 0}, {0.2f, height, brass}}, 3);
}

// Both waves run a whole number of times per clip, so the loop closes. The lag keeps neighbouring
// flags out of step.
void Flutter(Transform& flag, float phase, float lag) {
    flag.Turn({0, 22 * Wave(phase, 4, lag) + 8 * Wave(phase, 9, lag), 0});
}

/// Two swords, crossed in the x-y plane.
Mesh CrossedSwords() {
    // The blade is turned before it is flattened, so that it becomes thin from front to back; a
    // turn after that would swing it out of the x-y plane.
    const Mesh blade =
        Tiers({{0.95f, -4}, {1.1f, 6, ivory}, {0, 8, ivory}}, 4).Turned({0, 45, 0}).Scaled({1, 1, 0.35f});
    const Mesh hilt =
        Box({3.6f, 0.8f, 0.9f}, gold).Moved({0, -4.7f, 0}) + Box({0.8f, 2.4f, 0.7f}, bark).Moved({0, -7, 0});
    // One sword leans 42 degrees and its twin the other way, so they cross at 84.
    return (blade + hilt).Turned({0, 0, 42}).Paired();
}

/// Lying flat, with its spine towards -x.
Mesh ClosedBook(Vec3 size, Color cover) {
    // Each board takes 18% of the thickness. For a book 3.6 thick that is 0.65, and the pages rise
    // to 2.95, where the upper board begins. The spine sticks out 0.05 past the boards, so their
    // faces don't coincide.
    const float board = size.y * 0.18f;
    const Mesh lid = Box({size.x, board, size.z}, cover);
    return lid + lid.Moved({0, size.y - board, 0}) + Box(size - Vec3(1.2f, board, 1.2f), ivory) +
           Box({1, size.y - board, size.z}, cover).Moved({0.45f - size.x / 2, 0, 0});
}

Mesh Trophy() {
    // The profile goes up the outside to the lip at 7.4, steps in, and comes down to 5.5 on the
    // axis, which makes the cup hollow.
    const Mesh cup = Tiers({{0, 0},
                            {2.1f, 0, brass},
                            {0.5f, 1.3f, gold},
                            {0.6f, 2.6f, gold},
                            {2.3f, 3.9f, gold},
                            {3, 7.4f, gold},
                            {2.5f, 7.4f, gold},
                            {0, 5.5f, brass}},
                           8);
    // Both ends of the handle lie inside the cup, at 2 against a radius of 2.3 for the lower one,
    // so no open end shows.
    const Mesh handle =
        Tube({{2.6f, 6.5f, 0, 0.4f}, {4.4f, 6.7f, 0, 0.4f}, {4.2f, 4.8f, 0, 0.4f}, {2, 3.9f, 0, 0.35f}}, 4);
    return cup + handle.Painted(gold).Paired();
}

// Built lying down like the other Tiers and stood up by the last turn, after which the heights
// count as thickness towards +z, where the hub is.
Mesh Wheel() {
    const Mesh disc = Striped(Tiers({{2.4f, 0.5f}, {0.7f, 0.5f, colors::white}}, 12), 12, sand, night);
    return (Tiers({{3.1f, -0.5f}, {3.1f, 0.7f, bark}, {2.4f, 0.7f, wood}}, 12) + disc +
            Tiers({{0.9f, 0.5f}, {0, 1.3f, gold}}, 5))
        .Turned({90, 0, 0});
}

} // namespace

Model Stadium() {
    Building stadium("stadium");
    // The wall climbs to 12.6, steps inwards and drops to the seats, leaving a hole of radius 5.5
    // in the middle. The turn of 15 degrees is half a side of the twelve, so that flat sides and
    // not corners face the four gates.
    stadium.solid = Tiers({{13.4f, 0},
                           {12.8f, 1.6f, stone},
                           {11, 1.6f, stone},
                           {10.6f, 10, ivory},
                           {11.7f, 11.2f, sand},
                           {11.7f, 12.6f, ivory},
                           {9.8f, 12.6f, ivory},
                           {9.4f, 10.4f, slate},
                           {5.5f, 10.2f, sand}},
                          12)
                        .Turned({0, 15, 0});
    stadium.solid += OnWall(Box({2.2f, 1.7f, 1.7f}, ivory).Moved({1.9f, 0, 0}).Paired(), 10.4f, 12.6f, 4);
    stadium.solid += OnWall(Arch(5.2f, 7.4f, slate), 10.75f, 1.6f, 4);
    // The second set of panes belongs to the corner towers: 14.05 is their distance of 11.4 plus
    // 2.65 to reach their outer face.
    stadium.light = OnWall(Pane(3.6f, 6.3f), 10.9f, 1.6f, 4) + OnWall(Pane(1.5f, 3), 14.05f, 10.5f, 4, 45);
    stadium.solid +=
        OnWall(Tiers({{3.5f, 0}, {2.9f, 3, stone}, {2.8f, 14.6f, ivory}, {3.5f, 15.8f, sand}}, 6), 11.4f, 0, 4, 45);
    stadium.team =
        OnWall(Tiers({{3.2f, 15.8f}, {4.3f, 15.7f, dyed}, {2, 19, dyed}, {0, 24, dyed}}, 8), 11.4f, 0, 4, 45);
    // Fills the hole in the solid, so its first row repeats the solid's last one, 5.5 at 10.2, and
    // it has the same sides and turn.
    stadium.team += Tiers({{5.5f, 10.2f}, {5.2f, 11.2f, dyed}, {0, 11.4f, dyed}}, 12).Turned({0, 15, 0});

    std::vector<int> flags;
    for (int i = 0; i < 4; ++i) {
        // The same angles and distance as the towers. The height of 23 is 1 below the roof's tip,
        // which buries the foot of the pole.
        const Vec3 peak = Heading(45 + 90.0f * float(i)) * 11.4f + axis::up * 23.0f;
        flags.push_back(stadium.Joint("Flag" + std::to_string(i), peak));
        // The pole goes straight into the solid and stands still; the pennant goes through At, so
        // it alone follows the flag's bone.
        stadium.solid += Pole(4.2f).Moved(peak);
        stadium.team += stadium.At(flags.back(), Pennant(4, 2.4f, dyed).Moved({0, 1.6f, 0}));
    }

    const int arms = stadium.Joint("Arms", {0, 33, 0});
    // Symmetric takes the right half from foot to tip, with both ends on x = 0, and mirrors it.
    const Outline shield = Symmetric({{0, -5.2f}, {3, -2.9f}, {4.1f, 0.2f}, {4.1f, 3.6f}, {0, 4.8f}});
    stadium.solid += stadium.At(arms, CrossedSwords().Scaled(1.15f) + Extrusion(shield, 1.2f).Painted(ivory) +
                                          Cushion(Star(4, 2.3f, 0.9f), 3.2f, {0, 0}, 0).Painted(ivory));
    // Smaller than the ivory shield and 0.15 in front of its face, which leaves an ivory border
    // round the team's colour.
    stadium.team += stadium.At(arms, TwoFaced(Sheet(shield).Scaled(0.82f).Moved({0, 0, 0.75f})));

    Model model = stadium.Finish();
    // The ray needs a material of its own, so it can't join the skins and is added after Finish.
    // For that reason its top doesn't count in the model's height.
    const Material ray{.name = "Ray", .shader = Shader::Additive, .color = teamMaterial.color, .transparent = true};
    model.Add(Lathe({{3.6f, 11}, {5, 30}}, 10).Painted(Rising(11, Hex(0xFFFFFF, 0.8f), 30, Hex(0xFFFFFF, 0))), ray,
              model.AddNode("Ray"));
    model.Animate("Idle", 10, true, [=](Pose& pose, float t) {
        // A whole turn per clip brings the arms back to where they began, as the loop needs.
        pose[arms].Turn({0, 360 * t, 0}).Move({0, 0.8f * Wave(t, 2), 0});
        for (const int flag : flags)
            Flutter(pose[flag], t, 0.3f * float(flag));
    });
    return model;
}

Model Library() {
    Building library("library");
    library.solid = ClosedBook({21, 3.6f, 18}, teal).Turned({0, 12, 0}) +
                    ClosedBook({18, 3.2f, 15.5f}, violet).Turned({0, 172, 0}).Moved({0, 3.6f, 0});

    // The floor is the top of the two books, 3.6 + 3.2; a change of either thickness must be made
    // here too.
    constexpr float floor = 6.8f, ridge = 24.5f;
    const Outline gable = Symmetric({{0, floor}, {5.6f, floor}, {6.3f, 17.5f}, {0, ridge - 0.6f}});
    library.solid += Extrusion(gable, 11).Painted(Rising(floor, sand, 16, ivory));
    // The gable's face is at 5.5, the frames at 5.6 and the panes at 5.75, so that the layers
    // don't share a plane.
    library.solid += TwoFaced(Arch(4.8f, 7, bark).Moved({0, floor, 5.6f}) +
                              Sheet(Oval(Vec2(2.3f), 10)).Painted(bark).Moved({0, 17.8f, 5.6f}));
    library.light = TwoFaced(Pane(3.4f, 6.1f).Moved({0, floor, 5.75f}) +
                             Sheet(Oval(Vec2(1.6f), 10)).Painted(lamp).Moved({0, 17.8f, 5.75f}));
    library.light += TwoFaced(Pane(2.2f, 4).Turned({4, 90, 0}).Moved({5.95f, 9.4f, 2.5f})).Paired();

    // The roof is an open book, laid on its face.
    const auto slope = [](const Mesh& mesh) { return mesh.Turned({0, 0, -44}).Moved({0, ridge - 0.9f, 0}).Paired(); };
    // Roof pieces are laid out flat, with x running from the ridge to the eaves; slope then tilts,
    // lifts and mirrors them. The pages fill -0.6 to 1.1, and the cover starts at that 1.1.
    library.solid += slope(Block({11.4f, 1.7f, 13.4f}).Painted(ivory).Moved({5.5f, -0.6f, 0}));
    library.team = slope(Block({12.6f, 0.8f, 14.8f}).Moved({5.7f, 1.1f, 0}));
    library.solid += slope(TwoFaced(Box({2.2f, 1.1f, 2.2f}, gold).Moved({11.1f, 1, 6.5f})) +
                           Spark(2.6f, 1.4f, gold).Moved({6, 1.9f, 0}));
    // The spine of the roof's book: a cylinder of 15 laid along z and moved back by half, so that
    // it is centred over the ridge.
    library.team += Cylinder(1.7f, 15, 0, 8).Turned({90, 0, 0}).Moved({0, ridge + 0.2f, -7.5f});
    library.solid += TwoFaced(Tiers({{1.9f, 0}, {1.9f, 1, gold}}, 8).Turned({90, 0, 0}).Moved({0, ridge + 0.2f, 4}));

    const int quill = library.Joint("Quill", {0, ridge + 3, 0});
    const auto curl = [](Vec3 p) { return p + axis::right * (0.03f * p.y * p.y); };
    // Feather and shaft are bent by the same curve about the same origin, 3 sideways at a height
    // of 10, so the shaft stays in the feather. That is why the feather is moved up before the
    // warp and not after.
    library.team +=
        library.At(quill, Cushion(Leaf(10.5f, 4.2f, 0.55f, 5), 1.2f, {0, 5}, 0).Moved({0, 2.6f, 0}).Warped(curl));
    library.solid += library.At(
        quill, Tiers({{0, 0}, {0.75f, 2, gold}, {0.5f, 3, gold}, {0.75f, 7, ivory}, {0, 11, ivory}}, 4).Warped(curl));

    // The bone stands on the library's axis and the two books hang 13.5 away from it, so turning
    // the one bone carries both round.
    const int shelf = library.Joint("FlyingBooks", {0, 16, 0});
    const Mesh half = Block({2.4f, 0.25f, 3.4f}).Painted(coral) + Box({2, 0.7f, 3}, ivory);
    library.solid += library.At(
        shelf, OnWall(half.Moved({1.15f, 0, 0}).Turned({0, 0, 22}).Paired().Turned({35, 0, 0}), 13.5f, 0, 2));

    Model model = library.Finish();
    model.Animate("Idle", 12, true, [=](Pose& pose, float t) {
        pose[quill].Move({0.7f * Wave(t, 6), 0.4f * Wave(t, 3), 1.8f * Wave(t, 2)}).Turn({0, 360 * t, 6 * Wave(t, 6)});
        pose[shelf].Turn({0, -360 * t, 0}).Turn({5 * Wave(t, 3), 0, 0});
    });
    return model;
}

Model Contest() {
    // Floor, walls and roof share this count, so their edges and stripes line up; the twelve
    // scallops match it too.
    constexpr int panels = 12;
    Building tent("contest");
    tent.solid = Tiers({{11, 0}, {10.5f, 1, wood}, {0, 1, sand}}, panels);
    tent.solid += Striped(Lathe({{8.6f, 1}, {7.7f, 5}, {7.8f, 9.5f}}, panels).Painted(ivory), panels, colors::white,
                          Hex(0xFFD9B0));
    tent.solid += Striped(Lathe({{10.2f, 9}, {5.6f, 12}, {2.4f, 15.5f}, {0.5f, 20}}, panels), panels, coral, ivory);
    // An arch turned upside down hangs from the roof's edge. At 9.85 from the middle a twelfth of
    // the ring is 5.28 wide, so arches of 5.2 nearly touch.
    const Mesh scallop = Arch(5.2f, 2.7f, gold).Turned({0, 0, 180});
    tent.solid += OnWall(scallop.Scaled({1, 0.8f, 1}), 9.85f, 9.05f, panels, 15);
    tent.light = OnWall(Sheet({{-2.3f, 0}, {2.3f, 0}, {0, 6.6f}}).Painted(Rising(0, lamp, 6, ember)).Turned({-4, 0, 0}),
                        8.55f, 1, 3, 15);

    std::vector<int> flags;
    for (int i = 0; i < 3; ++i) {
        // The entrances are at 15, 135 and 255 degrees; starting from 75 puts the poles halfway
        // between them.
        const Vec3 foot = Heading(75 + 120.0f * float(i)) * 10.4f;
        flags.push_back(tent.Joint("Flag" + std::to_string(i), foot + axis::up * 15.0f));
        tent.solid += (Pole(18.4f) + Spark(0.7f, 1.4f, gold).Moved({0, 18.8f, 0})).Moved(foot);
        tent.solid += tent.At(flags.back(), Pennant(4.6f, 3, std::array{sky, teal, violet}[i]));
    }
    // The roof ends at 20, so the trophy, which bobs by 0.6, stays clear of the tip.
    const int prize = tent.Joint("Trophy", {0, 21, 0});
    tent.solid += tent.At(prize, Trophy().Scaled(1.2f));

    Model model = tent.Finish();
    model.Animate("Idle", 8, true, [=](Pose& pose, float t) {
        pose[prize].Turn({0, 360 * t, 0}).Move({0, 0.6f * Wave(t, 2), 0});
        for (const int flag : flags)
            Flutter(pose[flag], t, 0.3f * float(flag));
    });
    return model;
}

Model DungeonShop() {
    constexpr Color crimson = Hex(0xD93A64);
    Building shop("DungeonShop");
    const Outline side = Symmetric({{0, 3}, {4, 3}, {5.2f, 14}, {3, 16.8f}, {0, 17.6f}});
    shop.solid = Extrusion(side, 16).Painted(Rising(3, basalt, 15, violet)).Turned({0, 90, 0});
    // The wheel's radius is 3.1, so an axle at that height sets it on the ground, with the wagon's
    // floor at 3.
    shop.solid += TwoFaced(Wheel().Moved({5, 3.1f, 4.8f}).Paired());

    // Each stripe is a slice of the roof that runs on into the awning.
    const Outline canvas{{-6.6f, 12.8f}, {-3.7f, 17.6f}, {0, 18.7f}, {3.7f, 17.6f},
                         {8.8f, 14.3f},  {8.8f, 13},     {0, 16.5f}};
    // Seven slices of 2.6 make 18.2, a little more than the body's 16. The turn is -90 where the
    // body has 90, because the canvas is not symmetric: this way its long side, the awning, comes
    // out at the front.
    for (int i = 0; i < 7; ++i)
        shop.solid += Extrusion(canvas, 2.6f)
                          .Painted(i % 2 ? ivory : crimson)
                          .Turned({0, -90, 0})
                          .Moved({2.6f * float(i - 3), 0, 0});

    shop.light = Sheet({{-5.6f, 7.6f}, {5.6f, 7.6f}, {5.6f, 13.6f}, {-5.6f, 13.6f}})
                     .Painted(Rising(7, lamp, 14, ember))
                     .Moved({0, 0, 5.3f});
    // The body ends at 8 along x, so the side windows sit at 8.1; the last pane is turned round to
    // face the back.
    shop.light += OnWall(Pane(3, 5), 8.1f, 8.5f, 2, 90) + Pane(3, 4).Turned({6, 180, 0}).Moved({0, 8, -4.75f});
    shop.solid += Block({13.4f, 0.9f, 3.6f}).Painted(wood).Moved({0, 6.8f, 6.2f});
    // The wares stand at 7.7, the top of the counter: 6.8 plus its thickness of 0.9.
    for (int i = 0; i < 3; ++i) {
        const Color color = std::array{teal, violet, coral}[i];
        shop.solid +=
            Tiers({{0.8f, 0}, {1.25f, 1.1f, color}, {0.4f, 2.2f, color}, {0.5f, 3.1f, ivory}, {0, 3.1f, ivory}}, 5)
                .Moved({3.6f * float(i - 1), 7.7f, 6.7f});
    }

    // The joint is the hook and the lantern hangs 1.9 below it, so a turn of the bone swings it
    // like a pendulum.
    const int lantern = shop.Joint("Lantern", {9.4f, 13.4f, 8});
    shop.light += shop.At(lantern, Lantern(1.3f, crimson).Moved({0, -1.9f, 0}));
    const int coin = shop.Joint("Coin", {0, 23.5f, 0});
    // Made lying flat and turned upright to face the front; TwoFaced gives the coin its back,
    // which shows as it spins.
    const Mesh face =
        Tiers({{3.5f, 0}, {3.4f, 0.6f, gold}, {2.6f, 0.6f, gold}, {0, 0.3f, brass}}, 10).Turned({90, 0, 0});
    shop.solid += shop.At(coin, TwoFaced(face) + Cushion(Star(5, 2.2f, 1), 2, {0, 0}, 0).Painted(lamp));

    Model model = shop.Finish();
    model.Animate("Idle", 6, true, [=](Pose& pose, float t) {
        pose[lantern].Turn({0, 0, 14 * Wave(t, 2)});
        pose[coin].Turn({0, 360 * t, 0}).Move({0, 0.5f * Wave(t, 2), 0});
    });
    return model;
}

} // namespace art
