/*
 * Notes where and when the pointer went down, and judges the whole stroke once it is released.
 */
#include "shell/widgets/SwipeDetector.h"

#include "engine/input/Input.h"

namespace KorvelithGo {

void SwipeDetector::OnFrame() {
    const Touch& pointer = Input::Pointer();
    if (pointer.wentDown) {
        _startPosition = pointer.position;
        _swipeStartTime = Time::Real();
    }
    if (!pointer.wentUp) return;

    const Vec3 swipe(pointer.position - _startPosition, 0);
    const float distance = glm::length(swipe);
    // A swipe of 300 pixels in 0.1 s passes, as 2000 * 0.1 = 200; in 0.2 s it would need more than
    // 400.
    if (distance <= MMinSwipeDist || distance <= MMinVelocity * (Time::Real() - _swipeStartTime)) return;
    // The four ranges of 30 degrees do not overlap, so at most one event fires; a 45 degree
    // diagonal fires none.
    for (const auto& [direction, event] :
         {std::pair(axis::right, &onRight), {-axis::right, &onLeft}, {axis::up, &onTop}, {-axis::up, &onBottom}})
        if (AngleBetween(swipe, direction) < MAngleRange) event->Invoke();
}

} // namespace KorvelithGo
