// A place on a body that the table can fill, and how a trait is arranged there.
#pragma once

#include "tools/art/creatures/Figure.h"

#include <string_view>
#include <vector>

namespace art {

struct Slot {
    std::string_view name;
    void (*add)(Figure&, const Look&);
    std::string_view main, second; ///< its colours, unless the table names others
};

// In the order of making: first all that changes the clay, then what is set onto it.
std::vector<Slot> ClaySlots();
std::vector<Slot> HeadSlots();
std::vector<Slot> BodySlots();
std::vector<Slot> FaceSlots();

} // namespace art
