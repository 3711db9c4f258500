/*
 * Fills one row of the loot feed and later collapses it. SetData writes the text and picture and
 * shows one of the two backgrounds by isStreak. Hide starts HideRoutine, which flattens the row
 * over a quarter of a second and then destroys its object. The _hiding flag joins them: Hide sets
 * it, and OnEnable clears it.
 */
#include "game/collection/loot/LootItemSlot.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/messages/FBaseLootItem.h"

namespace KorvelithGo {
namespace {

constexpr double hideSeconds = 0.25;
constexpr float iconSide = 100;

} // namespace

void LootItemSlot::SetData(const LootController::LootItemViewData& data) {
    qtyDiff->SetText(data.qtyStr);
    data.item->SetSprite(*icon);
    iconTransform->SetSize({iconSide, iconSide});
    icon->SetEnabled(true);
    background->SetActive(!data.isStreak);
    streakBackground->SetActive(data.isStreak);
}

void LootItemSlot::OnEnable() {
    _hiding = false;
}

void LootItemSlot::OnDisable() {
    if (effect) effect->SetActive(false);
}

void LootItemSlot::Hide(Action updateTransparent) {
    if (_hiding) return; // the animation under way goes on
    _hiding = true;
    StartRoutine(HideRoutine(std::move(updateTransparent)));
}

Routine LootItemSlot::HideRoutine(Action updateTransparent) {
    const double start = Time::Real();
    co_await NextFrame();
    for (;;) {
        if (updateTransparent) updateTransparent();
        const float t = float((Time::Real() - start) / hideSeconds);
        GroupAlpha& fade = Object().GetOrAdd<GroupAlpha>();
        // Scales the alpha found after the callback, so a callback that sets alpha anew keeps
        // control of the base value; otherwise the factors compound from frame to frame.
        fade.alpha *= std::max(0.0f, 1 - t);
        Pose().SetLocalScale(Vec3(1, std::max(0.01f, 1 - t), 1));
        if (t >= 1) break;
        co_await NextFrame();
    }
    if (!Object().IsDoomed()) Object().Destroy();
}

} // namespace KorvelithGo
