// The strip above a chooser of creatures that names what is being used on them: a potion and how many are left, or
// the library of a remaster.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class HealSelectionTitle final : public Component {
public:
    Ref<Text> title;
    Ref<Image> itemImg;
    Ref<Text> quantity;
    Ref<GameObject> quantityObj;
    /// Only on the heal chooser's own page: what it is for, and what to do.
    Ref<Text> purpose, hint;
};

} // namespace KorvelithGo
