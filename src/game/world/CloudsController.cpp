#include "game/world/CloudsController.h"

#include "engine/render/Camera.h"

namespace KorvelithGo {

void CloudsController::OnLateFrame() {
    if (const Camera* camera = Camera::Main()) {
        const Vec3 eye = camera->Pose().Position();
        Pose().SetPosition({eye.x, 0, eye.z});
    }
}

void RotateClouds::OnLateFrame() {
    // Our ring of clouds stands about the vertical, so that is the axis it turns on.
    Pose().SetLocalRotation(AngleAxis(speed * Time::Delta(), axis::up) * Pose().LocalRotation());
}

} // namespace KorvelithGo
