// The parts of the arena dialog's defender carousel: a podium with places for a creature and its owner's figure, the
// info block under it, and the row of markers that shows which defender is on view and which are the player's.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

#include <vector>

namespace KorvelithGo {

class TextTimer;

/// Slides as one interface element; its model view draws what stands under the two places.
class CreaturePodium final : public Component {
public:
    Ref<GameObject> creaturePos, avatarPos;
    /// What the model view draws.
    Ref<GameObject> stage;

    void SetPosition(Vec2 position);
    Vec2 Position() const;
};

class ArenaCreatureController final : public Component {
public:
    Ref<Text> creatureName, creatureCp, ownerName, ownerLevel;
    Ref<Image> element;
    Ref<GameObject> removeCreatureFromArena, defenderCpBuffForAttacker;
    Ref<TextTimer> defenderCpBuffTimerForAttacker;

    /// 0 is on view, -1 one width to the left, +1 one to the right.
    void Move(float alpha);
};

class ArenaInterfaceMarkers final : public Component {
public:
    static constexpr float markerSize = 36;

    void Init(std::vector<bool> isOwnPlace, int activePos);
    /// Clamped to the row.
    int SelectNext(int dir);
    int Active() const { return _active; }
    int Count() const { return int(_isOwnPlace.size()); }

private:
    void Paint();

    int _active = 0;
    std::vector<bool> _isOwnPlace;
};

} // namespace KorvelithGo
