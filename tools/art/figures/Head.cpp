/*
 * Builds the head, the face and the hair over one common surface. OnHead turns a direction into a
 * point above the skin, and the skull, the face, the locks and the cap all take their places from
 * it, so a change to the head's shape carries them along; only the plaits have fixed positions of
 * their own. Drawings of the face start flat, with z as their layer, and OnFace bends them round
 * the head. The results are bound to the rig and appended to the Outfit by how they are coloured.
 */
#include "tools/art/figures/Head.h"

#include "tools/art/Shapes.h"
#include "tools/art/figures/Wardrobe.h"

namespace art {
namespace {

constexpr Color ink = Hex(0x33213F);
/// Metres between the layers of the face.
constexpr float layer = 0.0028f;

/// The point `lift` metres above the skin, in a direction from the middle of the head. The cheeks are the widest.
Vec3 OnHead(Vec3 direction, float lift = 0) {
    // Widens x and z alike and leaves the height as it is. The lift is added after the radii, so
    // it stays in metres wherever the point lies.
    const float cheeks = 1 + 0.07f * Pulse(direction.y, -1.05f, -0.5f, 0.2f);
    return Rig::headCenter + direction * Rig::headRadii * Vec3(cheeks, 1, cheeks) + direction * lift;
}

/// Lays a drawing on the face. Its units are metres from the middle of the head, and its z counts layers.
Mesh OnFace(Mesh drawing) {
    for (Vertex& vertex : drawing.vertices) {
        const Vec2 across = Vec2(vertex.position) / Vec2(Rig::headRadii);
        // A drawing has to stay inside the outline of the head, or the root is taken of a negative
        // number. The normal comes first because it is also the direction in which the point is
        // placed: (0, 0) gives (0, 0, 1), straight ahead.
        vertex.normal = {across, std::sqrt(1 - glm::dot(across, across))};
        vertex.position = OnHead(vertex.normal, vertex.position.z * layer);
    }
    return drawing;
}

Mesh Disc(Vec2 center, Vec2 radii, float level, const Paint& paint, uint32_t points = 14) {
    Mesh mesh{{{.position = {center, level}}}};
    for (uint32_t i = 0; i < points; ++i) {
        mesh.vertices.push_back({.position = {center + OnCircle(360.0f * float(i) / float(points)) * radii, level}});
        // Vertex 0 is the middle and the rim starts at 1, so the remainder closes the fan: with 14
        // points the last triangle is 0, 14, 1.
        mesh.triangles.push_back({0, i + 1, (i + 1) % points + 1});
    }
    return mesh.Painted(paint);
}

Mesh Patch(const Outline& outline, float level, Color color) {
    return Sheet(outline).Moved({0, 0, level}).Painted(color);
}

/// A curved line through three points, which thins towards its ends.
Mesh Line(Vec2 from, Vec2 through, Vec2 to, float width, float level, Color color) {
    const Outline path = Spline<Vec2>({from, through, to}, 3);
    Outline edge(path.size() * 2);
    for (size_t i = 0, last = path.size() - 1; i <= last; ++i) {
        const Vec2 along = Normalized(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        // Half the width on either side of the path, but only 0.22 of it at the first and last
        // points.
        const Vec2 across = Vec2(-along.y, along.x) * width * (i % last == 0 ? 0.22f : 0.5f);
        // One side is filled from the front and the other from the back, so that the points run
        // round the line as one closed outline.
        edge[i] = path[i] - across;
        edge[edge.size() - 1 - i] = path[i] + across;
    }
    return Patch(edge, level, color);
}

/// White where the light falls and cooler below, to be multiplied by the hair's colour.
Mesh Shaded(const Mesh& hair) {
    // The limits are heights on the finished figure, so hair must be in place before it is shaded.
    return hair.Painted(Rising(0.85f, Hex(0xD2C4CF), 1.42f, colors::white));
}

/// A pointed lock that lies along the head, through three places given as yaw and rise.
Mesh Lock(Vec2 root, Vec2 middle, Vec2 end, float width, float flick = 0) {
    // One width for each point of the spline: three places with two steps between neighbours make
    // five. The final 0 draws the lock to a point.
    constexpr std::array widths{0.7f, 1.0f, 1.0f, 0.66f, 0.0f};
    const Outline path = Spline<Vec2>({root, middle, end}, 2);
    const auto directionAt = [&](size_t i) { return Heading(path[i].x, path[i].y); };
    std::vector<std::vector<Vec3>> rings;
    for (size_t i = 0, last = path.size() - 1; i <= last; ++i) {
        const Vec3 outward = directionAt(i),
                   along = directionAt(std::min(i + 1, last)) - directionAt(i > 0 ? i - 1 : 0);
        const Vec3 across = Normalized(glm::cross(along, outward)) * (width * widths[i] / 2);
        // The flick grows with the square of the way along, so it shows mostly at the end: 0.09
        // lifts the middle by only 0.0225.
        const Vec3 spine = OnHead(outward, 0.02f + flick * float(i * i) / float(last * last));
        const Vec3 crest = outward * (0.034f * widths[i]);
        // Four points make an arched section. At full width the edges lie 0.017 below the spine,
        // which itself is 0.02 above the skin, so they stay just clear of it.
        rings.push_back({spine - across - crest * 0.5f, spine - across * 0.45f + crest, spine + across * 0.45f + crest,
                         spine + across - crest * 0.5f});
    }
    return Loft(rings);
}

/// The hair over the crown and the back, down to `nape` degrees.
Mesh Cap(float nape, float flare) {
    constexpr int sides = 16;
    std::vector<std::vector<Vec3>> rings;
    // Each level is the share of the way from the edge of the hair to the top of the head. The
    // first lies just past the edge and 0.01 under the skin, which tucks the rim in.
    for (const float level : {-0.02f, 0.0f, 0.2f, 0.45f, 0.72f}) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float yaw = 360.0f * float(side) / sides, fromFront = 180 - std::abs(yaw - 180);
            // In front the edge stays at 36 degrees, and behind the ears it falls to the nape,
            // where every other side hangs 9 degrees lower: a nape of -38 alternates with -47. The
            // angle from the front is the same for yaws of 10 and 350, which keeps both halves
            // alike.
            const float behind = Ramp(fromFront, 55, 115), edge = Lerp(36.0f, nape - float(side % 2) * 9, behind);
            const float lift = level < 0 ? -0.01f : 0.035f + flare * behind * (1 - level) * (1 - level);
            ring.push_back(OnHead(Heading(yaw, edge + (90 - edge) * level), lift));
        }
    }
    return Loft(rings);
}

/// Beads of hair along a path, then a ribbon and a tuft.
void AddPlait(Outfit& outfit, const Rig& rig, const std::vector<Vec3>& path) {
    // Follows the head above 1.12 and the tresses below 0.9, with a blend between.
    const auto swinging = [&](const Mesh& mesh) { return Jointed(mesh, rig.head, 1.12f, rig.tresses, 0.9f); };
    Mesh plait;
    // The last point gets no bead, since the tuft and the ribbon go there; the path needs at least
    // two points to give them a direction.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const float radius = 0.075f - 0.008f * float(i);
        plait += Ball({radius, radius * 1.15f, radius}, 7).Planted(path[i], Normalized(path[i] - path[i + 1]));
    }
    const Vec3 end = path.back(), down = Normalized(end - path[path.size() - 2]);
    plait += Lathe({{0.02f, 0}, {0.058f, 0.06f}, {0.04f, 0.11f}, {0, 0.17f}}, 6, 180).Planted(end - down * 0.02f, down);
    outfit.hair += swinging(Shaded(plait));
    // The ribbon joins the jacket to take its accent colour, but swings by the same rule as the
    // hair it ties.
    outfit.jacket += swinging(Dyed(Ring(0.035f, 0.02f, 6, 3).Planted(end - down * 0.02f, down), Swatch::Accent));
}

} // namespace

void AddHead(Outfit& outfit, const Rig& rig, bool withEars) {
    Mesh head = Ball(1, 20).Warped([](Vec3 point) { return OnHead(Normalized(point)); });
    head += Ball({0.022f, 0.016f, 0.018f}, 6).Painted(Hex(0xFFE4DC)).Moved(OnHead(Heading(0, -19)));
    if (withEars)
        head +=
            Ball({0.035f, 0.058f, 0.045f}, 6).Painted(Hex(0xFFE9E2)).Moved(OnHead(Heading(86, -13), 0.012f)).Paired();
    const Vec2 cheek(0.2f, -0.125f);
    head += OnFace(Disc(cheek, {0.07f, 0.048f}, 0.6f, Radial({cheek, 0.6f}, Hex(0xFFA9AE), 0.048f, colors::white), 10))
                .Paired();
    outfit.skin += head.Bound(rig.head);
}

void AddFace(Outfit& outfit, const Rig& rig, bool withLashes, bool determined) {
    const Vec2 eye(0.128f, -0.04f), iris = eye - Vec2(0.006f, 0.003f);
    const float tall = withLashes ? 1.06f : 0.96f;
    const auto oval = [&](float x, float y) { return Vec2(x, y * tall); };
    // Levels set what covers what: ink 1, lashes 1.2, white 1.8, iris 2.6, pupil 3.4 and glint
    // 4.2. A new part needs a level of its own, or it will share a surface with another.
    Mesh outline = Disc(eye + oval(0.001f, 0.008f), oval(0.066f, 0.074f), 1, ink, 16) +
                   Disc(eye - Vec2(0, 0.003f), oval(0.062f, 0.069f), 1.8f, colors::white, 16) +
                   Disc(iris + Vec2(0, 0.006f), oval(0.029f, 0.037f), 3.4f, ink, 12);
    if (withLashes) {
        outline += Patch({eye + Vec2(0.04f, 0.06f), eye + Vec2(0.094f, 0.062f), eye + Vec2(0.06f, 0.025f)}, 1.2f, ink);
        outline +=
            Patch({eye + Vec2(0.018f, 0.078f), eye + Vec2(0.07f, 0.092f), eye + Vec2(0.048f, 0.054f)}, 1.2f, ink);
    }
    // Moved to each eye rather than mirrored, so that the light falls from the same side in both.
    const Mesh glint = Disc(Vec2(0.017f, 0.028f), Vec2(0.018f), 4.2f, colors::white, 8) +
                       Disc(Vec2(-0.018f, -0.03f), Vec2(0.008f), 4.2f, colors::white, 6);
    outfit.fixed +=
        OnFace(outline.Paired() + glint.Moved({iris, 0}) + glint.Moved({-iris.x, iris.y, 0})).Bound(rig.eyes);
    const Paint depth = Rising(iris.y - 0.04f, colors::white, iris.y + 0.055f, Hex(0x4A4060));
    // Kept apart from the rest of the eye so that the iris can have its own colour.
    outfit.eyes += OnFace(Disc(iris, oval(0.051f, 0.066f), 2.6f, depth)).Paired().Bound(rig.eyes);

    // Lowers the inner end of the brow and raises the outer one: 0.06 and 0.078 when determined,
    // otherwise 0.076 and 0.062.
    const float frown = determined ? 0.012f : -0.004f;
    const Mesh brow = Line({0.075f, 0.072f - frown}, {0.13f, 0.083f}, {0.185f, 0.066f + frown},
                           withLashes ? 0.013f : 0.02f, 1.5f, Hex(0xA89AA8));
    outfit.hair += OnFace(brow).Paired().Bound(rig.head);

    const Color lips = Hex(0x8A2F45);
    // A determined mouth is a closed, slightly uneven line; the other is open, and only that one
    // gets the disc inside.
    const Mesh mouth =
        determined
            ? Line({-0.045f, -0.146f}, {0.002f, -0.166f}, {0.052f, -0.138f}, 0.012f, 1.5f, lips)
            : Patch(Symmetric({{0, -0.143f}, {0.048f, -0.135f}, {0.042f, -0.161f}, {0.024f, -0.181f}, {0, -0.188f}}),
                    1.5f, lips) +
                  Disc({0, -0.172f}, {0.024f, 0.013f}, 2.4f, Hex(0xFF8A9B), 8);
    outfit.fixed += OnFace(mouth).Bound(rig.head);
}

void AddHair(Outfit& outfit, const Rig& rig, Hairdo hairdo) {
    Mesh hair;
    switch (hairdo) {
    case Hairdo::Tousled:
        // Locks are given by yaw and rise in degrees. Only the bracketed ones are mirrored, so the
        // fringe stays uneven.
        hair = Cap(-38, 0.03f) + Lock({5, 58}, {-2, 34}, {6, 9}, 0.17f, 0.015f) +
               Lock({22, 58}, {27, 38}, {42, 17}, 0.17f, 0.035f) + Lock({-15, 58}, {-29, 38}, {-40, 16}, 0.18f, 0.03f) +
               (Lock({55, 48}, {64, 18}, {66, -20}, 0.15f) + Lock({78, 45}, {86, 22}, {96, 2}, 0.17f, 0.09f)).Paired();
        break;
    case Hairdo::Plaits:
        hair =
            Cap(-46, 0.05f) + Lock({0, 58}, {0, 35}, {-2, 12}, 0.15f) +
            (Lock({10, 60}, {25, 38}, {38, 15}, 0.18f) + Lock({38, 55}, {60, 16}, {60, -36}, 0.17f, 0.015f)).Paired();
        // The sign of x mirrors the whole path, which gives one plait on each side.
        for (const float x : {-1.0f, 1.0f})
            AddPlait(outfit, rig,
                     {{x * 0.31f, 1.1f, -0.04f},
                      {x * 0.33f, 1.01f, 0.03f},
                      {x * 0.31f, 0.93f, 0.1f},
                      {x * 0.3f, 0.85f, 0.14f}});
        break;
    case Hairdo::Swept:
        // Only the last lock is mirrored, as Paired applies to it alone and not to the sum.
        hair = Lock({30, 55}, {8, 33}, {-14, 11}, 0.2f, 0.02f) + Lock({0, 58}, {-26, 38}, {-47, 12}, 0.2f, 0.02f) +
               Lock({30, 55}, {34, 36}, {44, 16}, 0.17f, 0.015f) + Lock({45, 45}, {60, 14}, {59, -22}, 0.15f).Paired();
        break;
    case Hairdo::SidePlait:
        hair = Lock({-28, 55}, {-6, 33}, {9, 12}, 0.19f) + Lock({-5, 58}, {24, 38}, {48, 10}, 0.21f) +
               Lock({-26, 55}, {-35, 35}, {-47, 12}, 0.17f) + Lock({45, 45}, {60, 8}, {54, -42}, 0.16f).Paired();
        AddPlait(outfit, rig,
                 {{-0.23f, 1.05f, 0.2f}, {-0.22f, 0.96f, 0.25f}, {-0.2f, 0.88f, 0.27f}, {-0.19f, 0.8f, 0.27f}});
        break;
    }
    // Plaits are not in this mesh: AddPlait has already shaded and bound them, because they must
    // swing while this hair keeps to the head.
    outfit.hair += Shaded(hair).Bound(rig.head);
}

} // namespace art
