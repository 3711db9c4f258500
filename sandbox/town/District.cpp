#include "sandbox/town/District.h"

#include "sandbox/town/Block.h"
#include "sandbox/town/Names.h"
#include "sandbox/town/River.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

enum Purpose : uint64_t { CornerDice, StreetDice };

constexpr double largestBlock = 13'000; // square metres
constexpr double largestPark = 42'000;  // likewise
constexpr double mainStreetAbove =
    250'000; // a cut through more than this is a main street, if it runs toward the river
constexpr std::string_view streetWords[] = {"Street", "Lane", "Row", "Way", "Walk", "Close"};

Point Corner(const Plan& plan, glm::ivec2 offset) {
    Dice dice = plan.DiceOf(plan.District() + offset, CornerDice);
    const Point shift{dice.Between(-0.17, 0.17), dice.Between(-0.12, 0.12)};
    return (Point(offset) + shift) * plan.Side();
}

/// A straight street through a convex plot.
struct Cut {
    Point origin, normal;
};

/// Across the longest side, near its middle, and askew by up to `crookedness` radians.
Cut ChooseCut(const Path& plot, double crookedness, Dice& dice) {
    const Point along = LongestSide(plot);
    const auto reach = [along](Point point) { return glm::dot(point, along); };
    const auto [first, last] = std::ranges::minmax(plot, {}, reach);
    const Point middle = maps::Middle(plot);
    const double position = std::lerp(reach(first), reach(last), dice.Between(0.4, 0.6));
    const double skew = dice.Between(-crookedness, crookedness);
    return {middle + along * (position - reach(middle)),
            along * std::cos(skew) + maps::Perpendicular(along) * std::sin(skew)};
}

class Surveyor {
public:
    Surveyor(Plan& plan, const River& river, double crookedness)
        : _plan(plan), _river(river), _crookedness(crookedness) {}

    /// Each half gets dice of its own, so that skipping what the tile does not show changes nothing in the rest.
    void Divide(const Path& plot, Dice dice) {
        if (plot.size() < 3 || !_plan.Shows(plot)) return;
        const double area = maps::SignedArea(plot);
        if (area < largestBlock) return BuildBlock(_plan, _river, plot, dice);
        if (area < largestPark && dice.Chance(0.09) && IsClearOf(_river, plot)) return BuildPark(_plan, plot, dice);

        const Cut cut = ChooseCut(plot, _crookedness, dice);
        const Path near = maps::ClipRing(plot, cut.origin, cut.normal);
        DrawStreet(near, cut, area > mainStreetAbove, dice);
        Divide(near, {dice.Next()});
        Divide(maps::ClipRing(plot, cut.origin, -cut.normal), {dice.Next()});
    }

private:
    void DrawStreet(const Path& half, const Cut& cut, bool isMain, Dice& dice) {
        Path ends;
        std::ranges::copy_if(half, std::back_inserter(ends),
                             [&](Point point) { return std::abs(glm::dot(point - cut.origin, cut.normal)) < 1e-6; });
        const std::string name = InventName(dice, isMain ? "Road" : dice.Pick(streetWords));
        if (ends.size() != 2) return;
        const Point direction = glm::abs(ends[1] - ends[0]);
        if (isMain && direction.y > direction.x) return _plan.AddRoad(ends, "major_road", "tertiary", name);
        for (const Path& piece : _river.Interrupt(ends[0], ends[1]))
            _plan.AddRoad(piece, "minor_road", "residential", name);
    }

    Plan& _plan;
    const River& _river;
    double _crookedness;
};

} // namespace

void LayOutDistrict(Plan& plan) {
    const Path outline{Corner(plan, {0, 0}), Corner(plan, {1, 0}), Corner(plan, {1, 1}), Corner(plan, {0, 1})};
    Dice dice = plan.DiceOf(plan.District(), StreetDice);
    // The avenues to the south and east are the neighbours'.
    plan.AddRoad({outline[0], outline[1]}, "major_road", "secondary", InventName(dice, "Avenue"));
    plan.AddRoad({outline[0], outline[3]}, "major_road", "secondary", InventName(dice, "Parade"));

    const River river(plan);
    river.Draw(plan);
    Surveyor(plan, river, dice.Between(0.05, 0.32)).Divide(outline, {dice.Next()});
}

} // namespace sandbox
