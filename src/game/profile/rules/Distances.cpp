#include "game/profile/rules/Distances.h"

#include <cmath>

namespace KorvelithGo::Distances {

double AccountKilometres(float metres) {
    const float kilometres = metres / 1000.0f;
    // The hundredths of the single-precision value, rounded to even as the platform's decimal rounding does.
    return std::nearbyint(double(kilometres) * 100.0) / 100.0;
}

} // namespace KorvelithGo::Distances
