// The small parts of the battle screen: the markers and hosts the fighters look for, each side's display, the energy
// bar, the charge ring, the popup over a creature, the red flash of a creature that is hit, and the camera's shake.
#pragma once

#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/Enums.h"
#include "protocol/Ptr.h"
#include "util/Prelude.h"

#include <optional>

namespace KorvelithGo {

class FFightCreature;
class FFightUpdate;

/// The object under which attack effects are placed.
class BattleWorldMarker final : public Component {};

/// Hosts a fighter's timed actions, and ends them when it goes.
class FighterAnimator : public Component {
public:
    void OnDestroy() override { StopRoutines(); }
};

/// A row of segments that fill with energy; a full one glows.
class EnergyBar final : public Component {
public:
    void Init(int segments);
    void UpdateEnergyBar(float energy, float energyInSegment);

    /// A row that lays the segments out; `segment` is one empty segment holding a Box named "Fill".
    Ref<GameObject> Segments;
    Template segment;
    std::vector<Ref<Box>> _energySegments; ///< from the last created to the first
};

class FighterInterface final : public Component {
public:
    Ref<Box> health;
    Ref<Text> creatureName, creatureCp;
    Ref<EnergyBar> energyBar;
    /// The element's own picture, as every screen shows it.
    Ref<Image> elementIcon;
    void ShowElement(ElementType element);
};

/// The ring that fills while the finger is held towards a charged attack.
class ChargeProgressBar final : public Component {
public:
    static constexpr float Radius = 40;
    void UpdateValue(float value, float total);
    void OnFrame() override;

    Ref<GameObject> barObj;
    Ref<RectTransform> endMark;
    Ref<Box> filler;
    float _value = 0, _total = 1;
    double _lastUpdate = 0;
};

/// Tints a creature red and back, and plays its halo.
class OnHitAnimator final : public Component {
public:
    void Show();
    void OnFrame() override;

    Color startColor{1, 1, 1, 1};
    Color color{2.1f, 0.8f, 0.7f, 1}; // above 1 in red, so that a blue body reddens rather than darkens
    float time = 0.6f;
    Ref<ParticleSystem> halo;
    std::optional<double> _startShowTime;

private:
    void Paint(Color tint);
};

/// The banner that opens a duel: the player's name against the opponent's.
class BattleCanvasVSController final : public Component {
public:
    Routine ShowVS(Ptr<FFightUpdate> wizardFight);

    Ref<GameObject> banner;
    Ref<Text> AttackerName, DefenderName;
};

/// One of the player's creatures on the panel that changes the fighting one.
class AttackerTile final : public Component {
public:
    void Fill(const FFightCreature& creature);

    Ref<Text> title, power;
    Ref<Box> health;
    Ref<Image> icon;
    Ref<engine::Button> choose, swap;
};

} // namespace KorvelithGo
