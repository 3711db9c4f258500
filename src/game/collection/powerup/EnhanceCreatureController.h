// The show of a power-up on the creature details: the panel fades away, the creature glows and turns once on its stage,
// and the panel comes back. While it runs, the panel's actions and the swipe are off.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CreatureDetailsPanel;
class RotateCreatureComponent;

class EnhanceCreatureController final : public Component {
public:
    Ref<Animator> enhanceAnim;
    Ref<CreatureDetailsPanel> panel;
    /// Active exactly while a show runs.
    Ref<GameObject> enhanceFx;
    /// Faded out during the show.
    std::vector<Ref<GameObject>> hiddable;
    /// Seconds of the model's full turn, and of each fade.
    float creatureRotationTime = 10;
    float interfaceFadeTime = 5;
    Ref<RotateCreatureComponent> rotateComp;

    bool isActive() const;
    /// Nothing until the model has loaded, since the glow stands where the model looks from.
    void StartPowerUp();
    Routine ShowEnhance();

private:
    void SetAlpha(float alpha);
    void SetEmitting(bool emitting);
};

} // namespace KorvelithGo
