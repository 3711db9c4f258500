// The screen's density, and what of the interface lies under the pointer.
#pragma once

#include "util/Prelude.h"

namespace KorvelithGo::ScreenHelper {

inline constexpr float DEFAULT_DPI = 160;

float GetDpi();
/// Topmost first.
std::vector<GameObject*> RaycastUI();
/// Whether one of them is a control, a picture or a box; a text alone does not count.
bool IsPointerOverUI();

} // namespace KorvelithGo::ScreenHelper
