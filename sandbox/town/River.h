// The river that winds from west to east through every second row of districts.
#pragma once

#include "sandbox/town/Plan.h"

#include <vector>

namespace sandbox {

class River {
public:
    explicit River(const Plan& plan);

    /// Draws this district's share: the water, its green banks, and a street along each.
    void Draw(Plan& plan) const;

    /// Metres from a point to the nearer of those streets; negative between them, and vast where there is no river.
    double Clearance(Point point) const;
    /// What is left of a straight street that may not cross: it ends on the streets along the banks.
    std::vector<Path> Interrupt(Point from, Point to) const;

private:
    /// The point at `x` that lies about `offset` metres south of the middle of the water.
    Point Beside(double x, double offset) const;
    double MiddleAt(double x) const;
    Path Line(double offset, double ripple) const;
    Path Band(double halfWidth, double ripple) const;

    bool _flows;
    double _side, _column;
    double _phase;
};

} // namespace sandbox
