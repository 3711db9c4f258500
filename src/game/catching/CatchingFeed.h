// The food button of the catching scene, shown once a food was chosen in the bag; a tap feeds the creature.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CatchingFeed final : public Component {
public:
    void CreateFood(ItemType type, Callback<void(ItemType)> onUse);
    void OnClick();

    Ref<Image> image;
    Ref<Animator> anim;

private:
    void Hide() { SetActive(false); }

    ItemType _foodType{};
    Callback<void(ItemType)> _onUse;
};

} // namespace KorvelithGo
