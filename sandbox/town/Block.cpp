/*
 * Fills one plot with a square, a park, a school or houses, and adds the shapes, paths and sights
 * to the plan. BuildBlock picks the kind; all but houses need a roomy plot clear of the river,
 * while houses are tested one by one. The choices come from the Dice passed along, so the order of
 * the rolls affects the result. Plots must be convex, with corners ordered so that the inside
 * gives a positive cross product with each side, since RoomAt, Shrunk and BuildHouses build on
 * that.
 */
#include "sandbox/town/Block.h"

#include "engine/math/Math.h"
#include "sandbox/town/Names.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sandbox {
namespace {

constexpr double buildingLine = 10; // metres from the middle of a street

// The kind goes to the plan as it is, and the word to InventName for the sight's name.
struct Sight {
    const char* kind;
    const char* word;
};
constexpr Sight shops[] = {{"bakery", "Bakery"},   {"cafe", "Tea Room"},    {"books", "Bookshop"}, {"pub", "Inn"},
                           {"pharmacy", "Herbal"}, {"post_office", "Post"}, {"artwork", "Mural"}};
constexpr Sight halls[] = {{"library", "Library"}, {"museum", "Museum"},           {"theatre", "Playhouse"},
                           {"townhall", "Hall"},   {"place_of_worship", "Chapel"}, {"gallery", "Gallery"}};
constexpr Sight ornaments[] = {{"monument", "Column"}, {"artwork", "Statue"}, {"memorial", "Sundial"}};

/// Metres, each from the least to the most.
struct HouseStyle {
    Point width, depth, gap, height;
};
// A gap of 0 sets these wall to wall, which works because Overlap lets houses touch.
constexpr HouseStyle terraces{{9, 15}, {11, 14}, {0, 0}, {9, 18}};
constexpr HouseStyle cottages{{10, 15}, {8, 11}, {6, 13}, {5, 9}};

double Roll(Dice& dice, Point range) {
    return dice.Between(range.x, range.y);
}

void AddSight(Plan& plan, Point point, const Sight& sight, Dice& dice) {
    plan.AddPointOfInterest(point, sight.kind, InventName(dice, sight.word));
}

Point Next(const Path& ring, size_t i) {
    // Rings do not repeat their first corner; the modulo leads from the last one back to it.
    return ring[(i + 1) % ring.size()];
}

/// Metres from a point inside a plot to its nearest side; negative outside.
double RoomAt(const Path& plot, Point point) {
    double room = engine::infinity;
    // Normalizing the side makes the cross product a distance in metres. The middle of a square
    // 100 metres wide gives 50.
    for (size_t i = 0; i < plot.size(); ++i)
        room = std::min(room, maps::Cross(glm::normalize(Next(plot, i) - plot[i]), point - plot[i]));
    return room;
}

Path Shrunk(const Path& plot, double margin) {
    Path result = plot;
    for (size_t i = 0; i < plot.size(); ++i) {
        // Clipping at a line moved inward from each side, rather than moving the corners, lets a
        // short side vanish instead of turning over. A margin of 10 makes 100 by 60 into 80 by 40,
        // and a plot narrower than 20 can vanish entirely.
        const Point inward = maps::Perpendicular(glm::normalize(Next(plot, i) - plot[i]));
        result = maps::ClipRing(result, plot[i] + inward * margin, inward);
    }
    return result;
}

// `along` must have length 1; size.x is measured along it and size.y across it. The corners run
// the same way round as a plot's, as Overlap requires.
Path Rectangle(Point center, Point along, Point size) {
    const Point x = along * size.x / 2.0, y = maps::Perpendicular(along) * size.y / 2.0;
    return {center - x - y, center + x - y, center + x + y, center - x + y};
}

/// A circle whose radius swells and shrinks by the share `wobble`.
Path Blob(Point center, double radius, double wobble, double phase) {
    constexpr int count = 24;
    Path ring;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        // Whole multiples of the angle make the ring meet itself smoothly. The swell stays within
        // 1.5 either way, so a wobble of 0.14 changes the radius by at most 21 percent.
        const double swell = std::sin(2 * angle + phase) + 0.5 * std::sin(3 * angle + 2 * phase);
        ring.push_back(center + Point(std::cos(angle), std::sin(angle)) * radius * (1 + wobble * swell));
    }
    return ring;
}

/// For convex rings: they are apart when a side of one has all of the other outside it.
bool Overlap(const Path& a, const Path& b) {
    const auto separates = [](const Path& ring, const Path& other) {
        for (size_t i = 0; i < ring.size(); ++i) {
            // The small tolerance lets rings that share a side count as apart despite rounding.
            const auto outside = [&](Point p) { return maps::Cross(Next(ring, i) - ring[i], p - ring[i]) < 0.01; };
            if (std::ranges::all_of(other, outside)) return true;
        }
        return false;
    };
    // Both must be asked, since the separating side may belong to either ring.
    return !separates(a, b) && !separates(b, a);
}

void BuildHouses(Plan& plan, const River& river, const Path& plot, const HouseStyle& style, Dice& dice) {
    const Path front = Shrunk(plot, buildingLine);
    std::vector<Path> houses;
    const auto fits = [&](const Path& house) {
        // Testing corners is enough for the plot because it is convex. The half metre allows for
        // rounding, as house fronts lie right on the building line.
        const auto clear = [&](Point p) { return RoomAt(plot, p) > buildingLine - 0.5 && river.Clearance(p) > 8; };
        return std::ranges::all_of(house, clear) &&
               std::ranges::none_of(houses, [&](const Path& other) { return Overlap(house, other); });
    };
    for (size_t i = 0; i < front.size(); ++i) {
        const double length = glm::distance(front[i], Next(front, i));
        // Ends when the rest of the side is too short for the narrowest house. A wider roll is cut
        // to what is left: 14 with 12 metres remaining gives 12.
        for (double start = 0; start + style.width.x < length;) {
            const Point along = (Next(front, i) - front[i]) / length;
            const Point size{std::min(Roll(dice, style.width), length - start), Roll(dice, style.depth)};
            const Point door = front[i] + along * (start + size.x / 2);
            const Path house = Rectangle(door + maps::Perpendicular(along) * size.y / 2.0, along, size);
            // Whether the house does not fit or is left out by chance, `start` moves on, so the
            // loop ends. The chance is rolled only for a house that fits.
            if (!fits(house) || dice.Chance(0.08)) {
                start += 4;
                continue;
            }
            // The shift leaves at most 48 bits.
            const uint64_t id = dice.Next() >> 16;
            plan.AddBuilding(house, id, std::round(Roll(dice, style.height)));
            if (dice.Chance(0.025)) AddSight(plan, door, dice.Pick(shops), dice);
            houses.push_back(house);
            start += size.x + Roll(dice, style.gap);
        }
    }
}

void BuildSquare(Plan& plan, const Path& plot, Dice& dice) {
    const Point middle = maps::Middle(plot), along = LongestSide(plot);
    const double room = RoomAt(plot, middle);
    plan.AddLanduse(plot, "pedestrian", 30);

    // The factors keep hall and garden apart. With a room of 40, the hall ends 5 metres from the
    // middle on its side, and the garden begins 6 metres away on the other and ends at 30.
    const Point hall = middle - along * room * 0.35, fountain = middle + along * room * 0.45;
    plan.AddBuilding(Rectangle(hall, along, Point(0.45, 0.85) * room), dice.Next() >> 16, 24);
    AddSight(plan, hall + along * room * 0.25, dice.Pick(halls), dice);
    plan.AddLanduse(Blob(fountain, room * 0.3, 0, 0), "garden", 32);
    plan.AddWater(Blob(fountain, room * 0.16, 0, 0), "fountain");
    AddSight(plan, fountain, {"fountain", "Fountain"}, dice);
}

void BuildSchool(Plan& plan, const Path& plot, Dice& dice) {
    const Point middle = maps::Middle(plot), along = LongestSide(plot), across = maps::Perpendicular(along);
    // The building line comes off first, so BuildBlock's minimum of 32 still leaves over 22. At 40
    // left, the school lies 14 to 34 metres to one side, and the pitch from 4 metres on that side
    // to 32 on the other.
    const double room = RoomAt(plot, middle) - buildingLine;
    const Point school = middle - across * room * 0.6;
    plan.AddBuilding(Rectangle(school, along, Point(1.3, 0.5) * room), dice.Next() >> 16, 12);
    plan.AddLanduse(Rectangle(middle + across * room * 0.35, along, Point(1.5, 0.9) * room), "pitch", 34);
    AddSight(plan, school, {"school", "School"}, dice);
}

/// A path that bows to one side on its way.
Path Stroll(Point from, Point to, double bow) {
    Path path;
    for (int step = 0; step <= 6; ++step) {
        const double share = step / 6.0;
        // The product is 0 at both ends and 0.25 midway, so the path meets both points exactly. A
        // bow of 0.5 over 40 metres swings out 5 metres.
        path.push_back(glm::mix(from, to, share) + maps::Perpendicular(to - from) * bow * share * (1 - share));
    }
    return path;
}

} // namespace

Point LongestSide(const Path& plot) {
    Point longest{0};
    for (size_t i = 0; i < plot.size(); ++i)
        if (glm::distance(plot[i], Next(plot, i)) > glm::length(longest)) longest = Next(plot, i) - plot[i];
    // At least one side must have a length, since a zero vector has no direction.
    return glm::normalize(longest);
}

// Samples four points on each side; the far corner is the first sample of the next side.
bool IsClearOf(const River& river, const Path& plot) {
    for (size_t i = 0; i < plot.size(); ++i)
        for (const double share : {0.0, 0.25, 0.5, 0.75})
            if (river.Clearance(glm::mix(plot[i], Next(plot, i), share)) < 0) return false;
    return true;
}

void BuildPark(Plan& plan, const Path& plot, Dice& dice) {
    const Point middle = maps::Middle(plot);
    const double radius = RoomAt(plot, middle) * 0.55, phase = dice.Between(0, 6);
    plan.AddLanduse(plot, dice.Chance(0.25) ? "wood" : "park", 14);

    Path loop = Blob(middle, radius, 0.14, phase);
    for (size_t i = 0; i < plot.size(); ++i) {
        // Short sides get no gate.
        if (glm::distance(plot[i], Next(plot, i)) < 40) continue;
        const Point gate = glm::mix(plot[i], Next(plot, i), dice.Between(0.3, 0.7));
        const Point nearest = std::ranges::min(loop, {}, [gate](Point point) { return glm::distance(point, gate); });
        plan.AddRoad(Stroll(gate, nearest, dice.Between(-0.5, 0.5)), "path", "footway");
    }
    // A road is an open line, so the first point is repeated to close the loop.
    loop.push_back(loop.front());
    plan.AddRoad(loop, "path", "footway");
    AddSight(plan, loop.front(), {"park", "Gardens"}, dice);

    // Sharing the loop's middle and phase, the pond bulges where the loop does and stays inside
    // it: at most 0.85 of the radius where the loop is at 1.21. A park with a pond gets no
    // ornament.
    if (dice.Chance(0.65)) return plan.AddWater(Blob(middle, radius * 0.68, 0.17, phase), "water");
    plan.AddLanduse(Blob(middle, radius, 0.14, phase), "grass", 33);
    AddSight(plan, middle, dice.Pick(ornaments), dice);
}

void BuildBlock(Plan& plan, const River& river, const Path& plot, Dice& dice) {
    if (IsClearOf(river, plot) && RoomAt(plot, maps::Middle(plot)) > 32) {
        // Each chance is rolled only if the one before failed, so the shares of suitable plots are
        // 10 percent squares, 9 percent parks and about 4 percent schools. The rest get houses.
        if (dice.Chance(0.1)) return BuildSquare(plan, plot, dice);
        if (dice.Chance(0.1)) return BuildPark(plan, plot, dice);
        if (dice.Chance(0.05)) return BuildSchool(plan, plot, dice);
    }
    BuildHouses(plan, river, plot, dice.Chance(0.45) ? terraces : cottages, dice);
}

} // namespace sandbox
