/*
 * DropAnimComponent deals loot items to randomly chosen bubbles and pops them up after random
 * delays, while the bag receives the whole loot at once. Each bubble then moves itself from the
 * time since its pop. A touch, a held pointer passing over it and the top limit all end in
 * AddToUi, which passes the item to the feed and marks the bubble as burst.
 */
#include "game/world/DropAnimComponent.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/world/WorldLoot.h"
#include "protocol/messages/FLoot.h"
#include "util/Easing.h"
#include "util/SmartCoroutine.h"

#include <cmath>
#include <numbers>

namespace KorvelithGo {
namespace {

constexpr float riseSpeed = 180 * 0.8f, swayWidth = 30 * 0.8f;
/// The burst after a touch: it swells and fades out.
constexpr double burstSeconds = 0.25;

} // namespace

Vec2 DropAnimItem::FlightPosition(Vec2 start, Vec2 target, float angleDelta, float seconds) {
    // Both formulas give `target` at 0.7 s, so the bubble does not jump when the rise begins.
    if (seconds <= flyOutSeconds) return glm::mix(start, target, Easing::EaseOutQuad(seconds / flyOutSeconds));
    const float u = seconds - flyOutSeconds;
    // The sway grows with time: 2 s into the rise the bubble is 288 units higher and at most 48 to
    // the side.
    return {target.x + u * std::sin(u + angleDelta) * swayWidth, target.y + u * riseSpeed};
}

float DropAnimItem::FlightScale(float seconds) {
    // Growth stops at 1.30, reached 5.25 s into the rise.
    return seconds <= flyOutSeconds ? BubleScale : BubleScale + std::min((seconds - flyOutSeconds) / 15, 0.35f);
}

void DropAnimItem::Init(Ptr<FBaseLootItem> item) {
    _item = std::move(item);
    _burst = false;
    _pressedAt = -1;
    _item->SetSprite(*rawImage);
    rawImage->SetAlpha(1);
    Random& random = Random::Shared();
    // The targets lie below the start at -320, so a bubble first drops and then rises. From -840
    // it needs 10 s of rising to reach `topY`.
    _startTarget = {random.Range(-297, 297), float(random.Int(-240, 240) - 600)};
    RectTransform::Of(Object()).SetAnchoredPosition(_startPos);
    Pose().SetLocalScale(BubleScale);
    _angleDelta = random.Range(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
}

void DropAnimItem::Popup() {
    _startTime = Time::Real();
    SetActive(true);
}

bool DropAnimItem::IsActive() const {
    return Object().IsActive() && _item && !_burst;
}

void DropAnimItem::OnPointerDown() {
    if (_burst) return;
    // Only a visible bubble gets a press time, and without one OnFrame plays no pop.
    if (Object().IsActive()) _pressedAt = Time::Real();
    AddToUi();
}

void DropAnimItem::AddToUi() {
    if (!_item || _burst) return;
    WorldLoot::AddToFeed(_item);
    // From here on AddToUi and OnPointerDown return early, so an item enters the feed once.
    _burst = true;
}

bool DropAnimItem::IsUnderHeldPointer() const {
    const Touch& pointer = Input::Pointer();
    return pointer.held && rawImage && rawImage->Frame().ContainsScreenPoint(pointer.position);
}

void DropAnimItem::OnFrame() {
    if (!_item) return;
    if (_burst) {
        // The pop of a touched bubble; an uncollected one flies on.
        if (_pressedAt < 0) return;
        const float t = float((Time::Real() - _pressedAt) / burstSeconds);
        // The pop multiplies the size the bubble has in flight, up to 1.4 times, so it swells
        // without a jump.
        Pose().SetLocalScale(FlightScale(float(Time::Real() - _startTime)) * (1 + 0.4f * std::min(t, 1.0f)));
        if (rawImage) rawImage->SetAlpha(1 - std::min(t, 1.0f));
        if (t >= 1) SetActive(false);
        return;
    }
    const float t = float(Time::Real() - _startTime);
    const Vec2 at = FlightPosition(_startPos, _startTarget, _angleDelta, t);
    RectTransform::Of(Object()).SetAnchoredPosition(at);
    Pose().SetLocalScale(FlightScale(t));
    if (at.y > topY || IsUnderHeldPointer()) OnPointerDown();
}

void DropAnimComponent::ShowResult(Ptr<FLoot> loot) {
    SetActive(true);
    std::vector<size_t> free;
    for (size_t slot = 0; slot < DropItems.size(); ++slot) {
        free.push_back(slot);
        DropItems[slot]->SetActive(false);
    }
    for (const Ptr<FBaseLootItem>& item : loot->lootList) {
        if (free.empty()) break;
        // A null entry is skipped before a slot is drawn, so it uses up no bubble.
        if (!item) continue;
        const auto pick = free.begin() + Random::Shared().Int(0, int(free.size()));
        DropAnimItem& bubble = *DropItems.at(*pick);
        // A drawn slot leaves the list, so no two items of one result share a bubble.
        free.erase(pick);
        bubble.Init(item);
        SmartCoroutine::DelayedExecute(this, Bind(&bubble, &DropAnimItem::Popup), float(Random::Shared().Int(1, 3)));
    }
    WorldLoot::ApplyToBag(loot);
}

void DropAnimComponent::Reset() {
    SetActive(false);
}

void DropAnimComponent::OnDisable() {
    // Items whose bubbles were not collected still reach the feed when the component is switched
    // off; burst ones are ignored by AddToUi.
    for (const Ref<DropAnimItem>& bubble : DropItems)
        if (bubble) bubble->AddToUi();
}

} // namespace KorvelithGo
