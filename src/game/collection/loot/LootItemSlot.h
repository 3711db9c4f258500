// One row of the loot feed: the item's picture and its quantity.
#pragma once

#include "engine/Forward.h"
#include "game/collection/loot/LootController.h"

namespace KorvelithGo {

class LootItemSlot final : public Component {
public:
    Ref<Image> icon;
    Ref<RectTransform> iconTransform;
    Ref<Graphic> background, streakBackground;
    Ref<Text> qtyDiff;
    Ref<GameObject> effect;

    void SetData(const LootController::LootItemViewData& data);
    /// Slides the row out, calling `updateTransparent` each frame, then destroys it. A second call lets the first go
    /// on.
    void Hide(Action updateTransparent);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine HideRoutine(Action updateTransparent);

    bool _hiding = false;
};

} // namespace KorvelithGo
