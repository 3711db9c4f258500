// The camera's flights: to an object and back, or over a building. Each saves the pose it leaves, and sets
// GameContext::CameraMoving while it moves.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo {

class ZoomToComponent final : public Component {
public:
    static constexpr float ZoomTime = 0.6f; ///< seconds of one move

    /// Looks at the target from `offset.z` away on the ground and `offset.y` above it.
    Routine StartZoomTo(Ref<GameObject> targetObject, Vec3 offset, float zoomTime);
    /// Straight down from 300 above, for 1.5 s, and back.
    Routine ShowBuilding(Ref<GameObject> target, float zoomTime);
    /// Back to the pose that the last flight left.
    Routine ExitZoom(float zoomTime);
    Routine MoveCameraTo(Vec3 targetPos, Quat targetRotation, float zoomTime);

    /// Where a zoom from `camera` onto `target` ends.
    static std::pair<Vec3, Quat> ZoomGoal(Vec3 camera, Vec3 target, Vec3 offset);

private:
    Vec3 _originalPosition{0};
    Quat _originalRotation{1, 0, 0, 0};
};

} // namespace KorvelithGo
