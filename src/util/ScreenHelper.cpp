/*
 * Gives a usable screen density and tests the interface objects under the pointer.
 */
#include "util/ScreenHelper.h"

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"

namespace KorvelithGo::ScreenHelper {

float GetDpi() {
    // A density of zero or less counts as unknown.
    return Screen::Dpi() > 0 ? Screen::Dpi() : DEFAULT_DPI;
}

std::vector<GameObject*> RaycastUI() {
    return PointerRouter::Get().InterfaceHits(Input::Pointer().position);
}

bool IsPointerOverUI() {
    return std::ranges::any_of(RaycastUI(), [](const GameObject* hit) {
        const Fillable* picture = hit->TryGet<Fillable>();
        // A Control counts whatever its rayTarget says; a Fillable counts only with it set.
        return hit->TryGet<Control>() || (picture && picture->rayTarget);
    });
}

} // namespace KorvelithGo::ScreenHelper
