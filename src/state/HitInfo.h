// How a thrown ball met the creature.
#pragma once

namespace KorvelithGo {

struct HitInfo {
    bool hit = false;
    bool spin = false; ///< the throw's spin counted as good
    float quality = 0; ///< from the sight ring
};

} // namespace KorvelithGo
