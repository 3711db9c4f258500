/*
 * Drives the small displays of a fight. Callers push in values such as energy, charge, a hit or a
 * creature, and the widgets turn them into fills, tints and texts. The charge ring and the hit
 * flash also run each frame from a stored real time, and so end by themselves.
 */
#include "game/battle/BattleWidgets.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleRules.h"
#include "protocol/messages/FFightCreature.h"
#include "protocol/messages/FFightUpdate.h"
#include "protocol/messages/FUserInfo.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "state/UserProfile.h"

#include <cmath>

namespace KorvelithGo {

// May be called again for another creature: the old segments go first. Each new one is put at the
// front, so three made as A, B, C are listed C, B, A, the order in which SegmentFills answers.
void EnergyBar::Init(int segments) {
    for (GameObject& child : Segments->Children())
        child.Destroy();
    _energySegments.clear();
    for (int i = 0; i < segments; ++i) {
        GameObject& made = segment.Instantiate(Segments.Get());
        made.SetActive(true);
        Box& fill = made.Find("Fill", Search::IncludeInactive)->Get<Box>();
        fill.SetFillAmount(0);
        _energySegments.insert(_energySegments.begin(), Ref<Box>(fill));
    }
}

void EnergyBar::UpdateEnergyBar(float energy, float energyInSegment) {
    const std::vector<float> fills = SegmentFills(energy, energyInSegment, int(_energySegments.size()));
    for (size_t i = 0; i < fills.size(); ++i) {
        Box& fill = *_energySegments[i];
        fill.SetFillAmount(fills[i]);
        // The glow lies beside the fill, in the segment that holds both.
        GameObject& segmentObject = fill.Object().Parent() ? *fill.Object().Parent() : fill.Object();
        if (GameObject* glow = segmentObject.Find("Glow", Search::IncludeInactive)) glow->SetActive(fills[i] >= 1);
    }
}

void FighterInterface::ShowElement(ElementType element) {
    if (elementIcon) elementIcon->SetTexture(Sprites::GetElementSmall(element));
}

void ChargeProgressBar::UpdateValue(float value, float total) {
    _value = value;
    _total = total;
    _lastUpdate = Time::Real();
}

void ChargeProgressBar::OnFrame() {
    // The ring stays only while UpdateValue keeps being called: a tenth of a second after the last
    // call, or at a value of 0, it hides.
    const bool visible = _value > 0 && Time::Real() - _lastUpdate < 0.1;
    if (barObj->IsActiveSelf() != visible) barObj->SetActive(visible);
    if (!visible) return;
    const float fraction = _total > 0 ? _value / _total : 1;
    filler->SetFillAmount(fraction);
    const float turn = 6.2831853f * fraction;
    // Starts at the top and runs clockwise: a quarter filled puts the mark at (120, 0), on the
    // right.
    endMark->SetAnchoredPosition({std::sin(turn) * Radius * 3, std::cos(turn) * Radius * 3});
}

void OnHitAnimator::Show() {
    if (halo) halo->Play();
    _startShowTime = Time::Real();
}

void OnHitAnimator::OnFrame() {
    if (!_startShowTime) return;
    // With a time of 0.6, the tint grows for 0.3 seconds and fades for 0.3. A new Show restarts
    // it.
    const float half = time / 2, elapsed = float(Time::Real() - *_startShowTime);
    if (elapsed >= time) {
        Paint(startColor);
        _startShowTime.reset();
    } else if (elapsed < half) {
        Paint(Lerp(startColor, color, elapsed / half));
    } else {
        Paint(Lerp(color, startColor, (elapsed - half) / half));
    }
}

void OnHitAnimator::Paint(Color tint) {
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>())
        if (renderer->IsSkinned()) renderer->OwnMaterial().SetColor("_Color", tint);
}

Routine BattleCanvasVSController::ShowVS(Ptr<FFightUpdate> wizardFight) {
    banner->SetActive(true);
    AttackerName->SetText(UserProfile::userInfo->nickname);
    DefenderName->SetText(wizardFight->defenderNickname.value_or(""));
    co_await WaitForSeconds(2);
    banner->SetActive(false);
}

void AttackerTile::Fill(const FFightCreature& creature) {
    title->SetText(creature.GetDisplayName());
    power->SetText(fmt::format("{}", creature.cp));
    // A total of 0 gives an empty bar rather than a division by zero.
    health->SetFillAmount(creature.totalHp > 0 ? creature.hp / creature.totalHp : 0);
    icon->SetTexture(Prefabs::creatures().GetIconByName(creature.name, creature.ancient));
}

} // namespace KorvelithGo
