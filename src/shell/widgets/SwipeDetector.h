// Reports a fast, straight swipe anywhere on the screen.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class SwipeDetector final : public Component {
public:
    static constexpr float MAngleRange = 30;
    static constexpr float MMinSwipeDist = 50;  ///< pixels
    static constexpr float MMinVelocity = 2000; ///< pixels a second

    Event<> onLeft, onRight, onTop, onBottom;
    /// For buttons that stand in for a swipe.
    void OnSwipeRight() { onRight.Invoke(); }
    void OnSwipeLeft() { onLeft.Invoke(); }
    void OnSwipeTop() { onTop.Invoke(); }
    void OnSwipeBottom() { onBottom.Invoke(); }

    void OnFrame() override;

private:
    Vec2 _startPosition{0};
    double _swipeStartTime = 0;
};

} // namespace KorvelithGo
