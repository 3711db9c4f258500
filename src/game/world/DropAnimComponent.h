// The loot of a stop or a chest as bubbles that fly out, drift up and reach the loot feed when touched or when they
// leave the top of the screen. The number of slots caps the bubbles of one result; all of the loot reaches the bag.
#pragma once

#include "engine/Forward.h"
#include "protocol/Ptr.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class FBaseLootItem;
class FLoot;

class DropAnimItem final : public Component {
public:
    static constexpr float BubleScale = 0.95f;
    static constexpr float flyOutSeconds = 0.7f;
    static constexpr float topY = 600; ///< anchored; past it the bubble is collected

    /// Where a bubble is `seconds` after its pop: it flies out, then rises 144 units a second with a widening sway.
    static Vec2 FlightPosition(Vec2 start, Vec2 target, float angleDelta, float seconds);
    static float FlightScale(float seconds);

    Ref<Image> rawImage;
    Vec2 _startPos{0, -320};

    void Init(Ptr<FBaseLootItem> item);
    void Popup();
    /// Collects it: into the loot feed, once.
    void OnPointerDown();
    void AddToUi();
    bool IsActive() const;

    void OnFrame() override;

private:
    bool IsUnderHeldPointer() const;

    Ptr<FBaseLootItem> _item;
    bool _burst = false;
    double _startTime = 0;
    Vec2 _startTarget{0};
    float _angleDelta = 0;
    double _pressedAt = -1; ///< real time of the burst, for its short pop
};

class DropAnimComponent final : public Component {
public:
    std::vector<Ref<DropAnimItem>> DropItems;

    void ShowResult(Ptr<FLoot> loot);
    void Reset();

    void OnDisable() override;
};

} // namespace KorvelithGo
