// The sight ring around the creature: an outer ring, and an inner one that shrinks again and again. Where it stands
// when the ball leaves the hand is the throw's quality; its colour tells the catch chance of the ball in hand.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/creatures/CreatureModel.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

class SightComponent final : public Component {
public:
    /// Puts the ring on the creature model, around its placeholder or else around the model itself.
    void Setup(GameObject& creature, const FCatchingConfig& catching, std::optional<ItemType> ballType);
    /// Restarts the shrink, and recolours the inner ring when a kind is given.
    void UpdateSight(const FCatchingConfig& catching, std::optional<ItemType> ballType);
    void SetPause(bool pause);
    float GetQuality() const;
    bool IsPaused() const { return _pause; }

    void OnFrame() override;

    Ref<GameObject> outer, inner;
    Ref<MeshRenderer> innerRenderer; ///< its material's "_TintColor" takes the chance's colour
    Ref<GameObject> sizeMarker;      ///< at the outer ring's edge

    bool Attacking = false;
    bool Dragging = false;
    std::string catchDifficulty;
    float QualityOnPause = 0;

private:
    float _minInnerRadius = 0.1f;
    float _decreaseTimeSeconds = 1;
    double _startTimeSeconds = 0;
    bool _pause = false;
    Ref<GameObject> _copyPosTransform;
};

} // namespace KorvelithGo
