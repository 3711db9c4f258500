// Turns presses on the map into the events MAP_TAP, at once, and MAP_LONG_TAP, after 1.5 s of holding still, each
// with the ground point under the finger.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class MapClickListener final : public Component {
public:
    static constexpr float LongTapDuration = 1.5f; ///< seconds

    void OnFrame() override;

private:
    void OnMapTap() const;
    void OnMapLongTap() const;

    bool _down = false, _eventFired = false, _tapSingle = false;
    double _lastDownTime = 0;
    Vec2 _lastPosition{0};
};

/// Keeps its object facing the target.
class LookAtComponent final : public Component {
public:
    Ref<GameObject> lookTarget;

    void OnFrame() override;
};

/// Brings its object down to the ground when it is made: its height becomes its depth.
class MoveOnGroundMarker final : public Component {
public:
    bool MoveOnGround = true;

    void OnStart() override;
};

} // namespace KorvelithGo
