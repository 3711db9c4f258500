/*
 * Models the river as a curve y(x) across the district, made of two waves, and derives everything
 * else from its distance to that curve. Line and Band turn the curve into paths for Draw, while
 * Clearance and Interrupt measure against it to keep streets out. In a row without a river, Draw
 * does nothing, Clearance is infinite and Interrupt returns the street whole.
 */
#include "sandbox/town/River.h"

#include "engine/math/Math.h"
#include "sandbox/town/Names.h"

#include <cmath>

namespace sandbox {
namespace {

// Metres from the middle of the water.
constexpr double shore = 17, bankStreet = 44;
constexpr double smallestDistrict = 400; // nearer the poles a river would leave no room for the town
constexpr uint64_t riverDice = 100;

} // namespace

// The dice are asked for column 0, whatever the district, so a whole row shares one phase and the
// river continues from one district into the next.
River::River(const Plan& plan)
    : _flows(plan.District().y % 2 == 0 && plan.Side() >= smallestDistrict), _side(plan.Side()),
      _column(plan.District().x), _phase(plan.DiceOf({0, plan.District().y}, riverDice).Between(0, 1)) {}

double River::MiddleAt(double x) const {
    // Counted in districts along the row: the right end of column 5 and the left end of column 6
    // are both position 6, so the curves meet there. The waves add up to at most 0.165, which
    // keeps the middle between 0.335 and 0.665 of the side.
    const double position = _column + x / _side;
    return _side * (0.5 + 0.13 * Wave(position, 1.45, _phase) + 0.035 * Wave(position, 0.56, 3 * _phase));
}

Point River::Beside(double x, double offset) const {
    // The slope is taken over one metre. Multiplying by the hypotenuse turns a distance across the
    // river into one along y: at slope 0.75, 44 metres become 55.
    const double middle = MiddleAt(x), slope = MiddleAt(x + 1) - middle;
    return {x, middle + offset * std::hypot(1, slope)};
}

double River::Clearance(Point point) const {
    if (!_flows) return engine::infinity;
    const double middle = MiddleAt(point.x), slope = MiddleAt(point.x + 1) - middle;
    // The same slope correction in reverse, then measured from the bank street, where the result
    // is about 0.
    return std::abs(point.y - middle) / std::hypot(1, slope) - bankStreet;
}

Path River::Line(double offset, double ripple) const {
    // Steps are at most 14 metres and include both ends, so the line reaches both sides of the
    // district.
    const int steps = engine::CeilToInt(_side / 14);
    Path line;
    for (int step = 0; step <= steps; ++step) {
        const double share = double(step) / steps;
        line.push_back(Beside(share * _side, offset + ripple * Wave(_column + share, 0.21, _phase + offset)));
    }
    return line;
}

Path River::Band(double halfWidth, double ripple) const {
    Path ring = Line(-halfWidth, ripple);
    const Path south = Line(halfWidth, ripple);
    // The south line is appended backwards; otherwise the ring would cross itself.
    ring.insert(ring.end(), south.rbegin(), south.rend());
    return ring;
}

void River::Draw(Plan& plan) const {
    if (!_flows) return;
    plan.AddLanduse(Band(bankStreet, 0), "park", 40);
    plan.AddWater(Band(shore, 3), "riverbank");
    // A purpose of its own keeps these rolls apart from the one that set the phase.
    Dice dice = plan.DiceOf(plan.District(), riverDice + 1);
    for (const double side : {-1.0, 1.0}) {
        plan.AddRoad(Line(side * bankStreet, 0), "minor_road", "residential", InventName(dice, "Quay"));
        // Halfway between shore and street, 30.5 metres from the middle.
        const Point lookout = Beside(dice.Between(0.2, 0.8) * _side, side * (shore + bankStreet) / 2);
        plan.AddPointOfInterest(lookout, "viewpoint", InventName(dice, "Landing"));
    }
}

std::vector<Path> River::Interrupt(Point from, Point to) const {
    if (!_flows) return {{from, to}};
    std::vector<Path> pieces;
    // The street is tested at points at most 2 metres apart, so a piece may end up to that much
    // short of the bank street.
    const int steps = engine::CeilToInt(glm::distance(from, to) / 2);
    bool wasDry = false;
    for (int step = 0; step <= steps; ++step) {
        const Point point = glm::mix(from, to, double(step) / steps);
        const bool dry = Clearance(point) >= 0;
        // A dry point after a wet one opens a new piece, and later dry points move its end. A
        // street wet throughout gives no pieces.
        if (dry && !wasDry) pieces.push_back({point, point});
        if (dry) pieces.back().back() = point;
        wasDry = dry;
    }
    return pieces;
}

} // namespace sandbox
