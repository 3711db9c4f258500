// What the game finds on every creature's model, and the template that puts it there.
#pragma once

#include "engine/core/Template.h"
#include "engine/render/Model.h"
#include "util/Prelude.h"

namespace KorvelithGo {

/// Marks the middle of the creature: where the sight ring sits, and what is aimed at.
class SightPlaceholder final : public Component {};

class HitTimeInfo final : public Component {
public:
    static constexpr float DefaultHitAt = 0.5f;
    static constexpr float DefaultAttackAnimationSpeed = 1;

    /// The share of the attack clip after which the blow lands.
    float HitAtPercent = DefaultHitAt;
    float AttackAnimationSpeed = DefaultAttackAnimationSpeed;
};

class ShadowScale final : public Component {
public:
    float Scale = 1;
};

/// Marks the model that stands in during a download.
class CreatureHolderMarker final : public Component {
public:
    void AdaptForMap();
};

/// A copy's root has the tag "Creature", the Animator, a CreaturePlacingManager, a HitTimeInfo and a ShadowScale. Its
/// colliders and its SightPlaceholder are below it.
Template CreatureTemplate(ModelPtr model);
Template CreatureHolderTemplate(ModelPtr model);

/// Gives the creature in or below the object its shimmer, if its model supports that.
void ApplyAncientEffect(GameObject& creatureObject);

} // namespace KorvelithGo
